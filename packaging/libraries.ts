import { execFileSync } from "node:child_process";
import { chmod, copyFile, mkdir, realpath } from "node:fs/promises";
import { basename, dirname, join } from "node:path";
import { executableIn } from "./bundle";
import { Refusal, run } from "./tools";

const SYSTEM_LIBRARY = /^\/(usr\/lib|System)\//;
/** Homebrew's libraries name only their siblings in this way. */
const BESIDE_THE_LOADER = /^@(rpath|loader_path)\//;

/**
 * On macOS: copies into the bundle every library that its executable needs and the system lacks, and points each
 * binary at the copies. `original` is where the executable was built.
 */
export async function embedLibraries(bundle: string, original: string, minimumMacos: string): Promise<void> {
  const folder = join(bundle, "Contents/Frameworks");
  await mkdir(folder);
  // By original path. The loop below also reaches the entries that it adds.
  const copies = new Map([[original, executableIn(bundle)]]);

  for (const [source, copy] of copies) {
    const commands = execFileSync("otool", ["-l", source], { encoding: "utf8" });
    requireRunsOn(minimumMacos, source, commands);
    for (const name of neededLibraries(commands)) {
      const library = await realpath(name.replace(BESIDE_THE_LOADER, () => `${dirname(source)}/`));
      if (!copies.has(library)) copies.set(library, await copyLibrary(library, folder));
      await run("install_name_tool", ["-change", name, `@executable_path/../Frameworks/${basename(library)}`, copy]);
    }
  }
  // Apple silicon runs no code whose signature an edit has broken. Signing the bundle signs its executable.
  const [, ...libraries] = copies.values();
  for (const code of [...libraries, bundle]) await run("codesign", ["--force", "--sign", "-", code]);
}

async function copyLibrary(library: string, folder: string): Promise<string> {
  const copy = join(folder, basename(library));
  await copyFile(library, copy);
  await chmod(copy, 0o755);
  return copy;
}

function neededLibraries(loadCommands: string): string[] {
  const loads = loadCommands.matchAll(/cmd LC_(?:LOAD|LOAD_WEAK|REEXPORT)_DYLIB\n.*\n\s*name (.+) \(offset/g);
  return [...loads].map(([, name = ""]) => name).filter((name) => !SYSTEM_LIBRARY.test(name));
}

/** An update that does not start would leave a player without a hub to update again. */
function requireRunsOn(macos: string, binary: string, loadCommands: string): void {
  const needed = /^\s*minos (\S+)/m.exec(loadCommands)?.[1];
  if (needed && needed.localeCompare(macos, "en", { numeric: true }) > 0)
    throw new Refusal(`${binary} was built for macOS ${needed}, but the release is to run on ${macos}.`);
}
