import { spawn } from "node:child_process";
import { once } from "node:events";

/** A reason not to make a release, told to the person who asked for one. */
export class Refusal extends Error {}

/** Runs a program on this terminal, where it may ask for a password, and refuses to go on unless it succeeds. */
export async function run(program: string, args: string[], env: Record<string, string> = {}): Promise<void> {
  const [code, signal] = await once(
    spawn(program, args, { stdio: "inherit", env: { ...process.env, ...env } }),
    "close",
  );
  if (code !== 0) throw new Refusal(`${program} failed (${signal ?? code}).`);
}
