import { cpus } from "node:os";
import type { Timing } from "./measure";

const MEMORY_GROWTH_LIMIT_MIB = 40;

/** Of the measures that were run. */
export interface MemoryGrowths {
  install?: number | undefined;
  updateDownload?: number | undefined;
}

export function formatReport(timings: Timing[], growthsMib: MemoryGrowths, runs: number, flushMs?: number): string {
  const rows = [
    ["work", "hub", "peer", "peer's time", "ratio", "at most", "met"],
    ["---", "---:", "---", "---:", "---:", "---:", "---"],
    ...timings.map(timingRow),
    ...memoryRow("a whole install", growthsMib.install),
    ...memoryRow("an update download", growthsMib.updateDownload),
  ];
  const table = rows.map((cells) => `| ${cells.join(" | ")} |`).join("\n");
  const machine = `${cpus().length} cores of ${cpus()[0]?.model.trim()}`;
  const disk = flushMs === undefined ? "" : `; one fsync of a new 200 KB file takes ${flushMs.toFixed(2)} ms there`;
  return `\nMedians of ${runs} on ${machine}${disk}.\n\n${table}`;
}

function memoryRow(work: string, growthMib: number | undefined): string[][] {
  if (growthMib === undefined) return [];
  return [
    [
      `growth of the native process's peak memory over ${work}`,
      `${growthMib.toFixed(1)} MiB`,
      "",
      "",
      "",
      `${MEMORY_GROWTH_LIMIT_MIB} MiB`,
      verdict(growthMib <= MEMORY_GROWTH_LIMIT_MIB),
    ],
  ];
}

function timingRow({ work, peer, limit, hubMs, peerMs }: Timing): string[] {
  const ratio = hubMs / peerMs;
  return [
    work,
    seconds(hubMs),
    peer,
    seconds(peerMs),
    `${ratio.toFixed(2)} ×`,
    `${limit.toFixed(2)} ×`,
    verdict(ratio <= limit),
  ];
}

function seconds(ms: number): string {
  return `${(ms / 1000).toFixed(2)} s`;
}

function verdict(met: boolean): string {
  return met ? "yes" : "**no**";
}
