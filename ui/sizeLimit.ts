import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import type { Plugin } from "vite";

function folderSize(folder: string): number {
  return readdirSync(folder, { recursive: true, encoding: "utf8" })
    .map((name) => statSync(join(folder, name)))
    .filter((entry) => entry.isFile())
    .reduce((sum, file) => sum + file.size, 0);
}

/** Fails a build whose output has outgrown its budget: the page ships inside every executable and every update. */
export function sizeLimit(maxBytes: number): Plugin {
  return {
    name: "size-limit",
    writeBundle({ dir }) {
      const bytes = folderSize(dir ?? this.error("The build has no output folder"));
      if (bytes > maxBytes) this.error(`The page takes ${bytes} bytes; the limit is ${maxBytes}`);
      this.info(`${bytes} of ${maxBytes} bytes`);
    },
  };
}
