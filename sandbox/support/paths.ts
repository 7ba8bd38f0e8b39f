import { mkdtempSync, realpathSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

export const PROJECT_FOLDER = resolve(import.meta.dirname, "../..");
export const BUILD_FOLDER = resolve(PROJECT_FOLDER, process.env.CORVELA_BUILD ?? "build");
export const SANDBOX_EXECUTABLE = join(BUILD_FOLDER, "corvela-sandbox");

/** The path holds no symbolic link, since the hub refuses those and compares canonical paths. */
export function makeTemporaryFolder(purpose: string): string {
  return realpathSync(mkdtempSync(join(tmpdir(), `corvela-${purpose}-`)));
}

/** Tries again while a process that is just ending still writes there. */
export function removeFolder(path: string): void {
  rmSync(path, { recursive: true, force: true, maxRetries: 5 });
}
