import { execFileSync } from "node:child_process";
import { open, readdir } from "node:fs/promises";
import { join, relative } from "node:path";
import { Refusal } from "./tools";

/** How a thin or a universal Mach-O file begins, in either byte order. */
const MACH_O_MAGIC = new Set([0xfeedface, 0xfeedfacf, 0xcefaedfe, 0xcffaedfe, 0xcafebabe, 0xbebafeca]);
const SYSTEM_LIBRARY = /^\/(usr\/lib|System)\//;

export interface LoadCommands {
  /** The highest that any of its architectures states, if one does. */
  minimumMacos: string | undefined;
  libraries: string[];
}

const newer = (version: string, than: string) => version.localeCompare(than, "en", { numeric: true }) > 0;

/** Reads what `otool -l` prints: the oldest macOS from LC_BUILD_VERSION or its predecessor, and the libraries. */
export function readLoadCommands(otool: string): LoadCommands {
  const stated = [
    ...otool.matchAll(/^\s*minos (\S+)/gm),
    ...otool.matchAll(/cmd LC_VERSION_MIN_MACOSX\n.*\n\s*version (\S+)/g),
  ].map(([, version = ""]) => version);
  const minimumMacos = stated.reduce<string | undefined>(
    (high, version) => (high && !newer(version, high) ? high : version),
    undefined,
  );
  const loads = otool.matchAll(
    /cmd LC_(?:LOAD|LOAD_WEAK|REEXPORT|LAZY_LOAD|LOAD_UPWARD)_DYLIB\n.*\n\s*name (.+) \(offset/g,
  );
  return { minimumMacos, libraries: [...loads].map(([, name = ""]) => name) };
}

/** Why a binary with these load commands would not start on every macOS from `macos` on. */
export function startProblems(binary: string, { minimumMacos, libraries }: LoadCommands, macos: string): string[] {
  const problems = libraries
    .filter((library) => !SYSTEM_LIBRARY.test(library))
    .map((library) => `${binary} needs ${library}, which macOS does not have`);
  if (!minimumMacos) problems.unshift(`${binary} states no oldest macOS`);
  else if (newer(minimumMacos, macos))
    problems.unshift(`${binary} was built for macOS ${minimumMacos}, but the release is to run on ${macos}`);
  return problems;
}

/** Every Mach-O file in `folder` and below, found by its first bytes rather than by its name. */
export async function machOFiles(folder: string): Promise<string[]> {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  const files = entries.filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath, entry.name));
  const found = await Promise.all(files.map(async (file) => ((await isMachO(file)) ? [file] : [])));
  return found.flat().sort();
}

async function isMachO(file: string): Promise<boolean> {
  const handle = await open(file);
  try {
    const { bytesRead, buffer } = await handle.read(Buffer.alloc(4), 0, 4, 0);
    return bytesRead === 4 && MACH_O_MAGIC.has(buffer.readUInt32BE(0));
  } finally {
    await handle.close();
  }
}

/**
 * On macOS: refuses a bundle with a binary that needs a newer macOS than `macos` or a library that macOS lacks, since
 * an update that does not start would leave a player without a hub to update again. Answers a line for each binary.
 */
export async function checkBinaries(bundle: string, macos: string): Promise<string[]> {
  const binaries = await machOFiles(bundle);
  const problems = binaries.length === 0 ? [`${bundle} holds no Mach-O file`] : [];
  const lines: string[] = [];
  for (const binary of binaries) {
    const name = relative(bundle, binary);
    const commands = readLoadCommands(execFileSync("otool", ["-arch", "all", "-l", binary], { encoding: "utf8" }));
    problems.push(...startProblems(name, commands, macos));
    lines.push(`${name}: macOS ${commands.minimumMacos ?? "?"} and later, with ${commands.libraries.join(", ")}`);
  }
  if (problems.length > 0)
    throw new Refusal(["The bundle would not start on every Mac it is for:", ...problems].join("\n  "));
  return lines;
}
