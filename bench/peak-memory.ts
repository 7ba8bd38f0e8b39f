import { readFileSync } from "node:fs";
import type { StdioHub } from "../sandbox/driver/stdio-hub";

/** The most memory that the hub's process has held so far. */
export function peakMemoryMib({ pid }: StdioHub): number {
  return Number(/^VmHWM:\s*(\d+) kB$/m.exec(readFileSync(`/proc/${pid}/status`, "utf8"))?.[1]) / 1024;
}
