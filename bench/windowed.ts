import { spawn } from "node:child_process";
import { once } from "node:events";
import type { Environment } from "../sandbox/support/home";

/** A program that opens a window with a web view. */
export interface Command {
  program: string;
  args: string[];
}

export interface Windowed {
  /** Ends the program, and waits until its web view's helper processes have gone too. */
  stop(): Promise<void>;
}

export function startWindowed({ program, args }: Command, env: Environment): Windowed {
  const child = spawn(program, args, { env, stdio: ["ignore", "pipe", "pipe"] });
  // The web view's helper processes share the pipes, so this waits for them too.
  const gone = once(child, "close");
  child.stdout.resume();
  child.stderr.resume();
  return {
    async stop() {
      child.kill();
      await gone;
    },
  };
}
