import { closeSync, fsyncSync, mkdirSync, openSync, rmSync, writeSync } from "node:fs";
import { join } from "node:path";
import { median } from "./measure";

const FILE_BYTES = 200_000;
const FILES = 50;

/** What one flush of a new file of an asset's typical size costs on the disk below `folder`, in milliseconds. */
export function measureFlushMs(folder: string): number {
  const scratch = join(folder, "flushes");
  mkdirSync(scratch, { recursive: true });
  const bytes = Buffer.alloc(FILE_BYTES, 7);
  try {
    const times = Array.from({ length: FILES }, (_, index) => {
      const descriptor = openSync(join(scratch, `${index}`), "wx");
      try {
        writeSync(descriptor, bytes);
        const start = performance.now();
        fsyncSync(descriptor);
        return performance.now() - start;
      } finally {
        closeSync(descriptor);
      }
    });
    return median(times);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
}
