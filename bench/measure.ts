import { runTool } from "../sandbox/support/run-tool";

export interface Contest {
  work: string;
  peer: string;
  /** How many times the peer's time the hub may take. */
  limit: number;
  /** Each does the work once and answers the milliseconds that count. */
  runHub(): Promise<number>;
  runPeer(): Promise<number>;
}

export interface Timing extends Pick<Contest, "work" | "peer" | "limit"> {
  hubMs: number;
  peerMs: number;
}

/** The two take turns, so that a machine that drifts is fair to both. The first turn only warms up. */
export async function hold(runs: number, { runHub, runPeer, ...names }: Contest): Promise<Timing> {
  const hub: number[] = [];
  const peer: number[] = [];
  for (let turn = 0; turn <= runs; turn++) {
    const [hubMs, peerMs] = [await runHub(), await runPeer()];
    console.error(`${names.work}, ${turn || "warm-up"}: hub ${hubMs.toFixed(0)} ms, peer ${peerMs.toFixed(0)} ms`);
    if (turn === 0) continue;
    hub.push(hubMs);
    peer.push(peerMs);
  }
  return { ...names, hubMs: median(hub), peerMs: median(peer) };
}

/** Begins with nothing waiting to be written, so that nobody pays for the turn before. */
export async function timed(work: () => Promise<unknown>): Promise<number> {
  await runTool("sync");
  const start = performance.now();
  await work();
  return performance.now() - start;
}

export function median(values: number[]): number {
  const sorted = values.toSorted((a, b) => a - b);
  const middle = sorted.slice(Math.floor((sorted.length - 1) / 2), Math.floor(sorted.length / 2) + 1);
  return middle.reduce((sum, value) => sum + value, 0) / middle.length;
}
