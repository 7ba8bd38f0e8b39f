import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import type { Environment } from "../support/home";

/** Something that runs beside the hub, and the variables by which the hub finds it. */
export interface Service {
  env: Environment;
  stop(): Promise<void>;
}

export interface Daemon {
  firstLine(): Promise<string>;
  /** Waits for `condition`. Fails with the daemon's own words if it ends first, and stops it on any failure. */
  ready<T>(condition: Promise<T>): Promise<T>;
  stop(): Promise<void>;
}

export function startDaemon(program: string, args: string[], env: Environment, input = ""): Daemon {
  const child = spawn(program, args, { env });
  let complaints = "";
  child.stderr.on("data", (text) => {
    complaints += text;
  });
  child.stdin.on("error", () => {}).end(input);

  const lines = createInterface({ input: child.stdout });
  const firstLine = new Promise<string>((resolve) => lines.once("line", resolve));
  const ended = new Promise<string>((resolve) => {
    child.on("error", (error) => resolve(error.message));
    child.on("exit", () => resolve(complaints));
  });

  // A daemon must not outlast a process that forgot it or was cut short.
  const terminate = () => child.kill();
  process.on("exit", terminate);

  async function stop() {
    process.off("exit", terminate);
    terminate();
    await ended;
  }

  async function ready<T>(condition: Promise<T>): Promise<T> {
    const failure = ended.then((reason) => Promise.reject(new Error(`${program} did not start: ${reason}`)));
    return Promise.race([condition, failure]).catch(async (error) => {
      await stop();
      throw error;
    });
  }

  return { firstLine: () => ready(firstLine), ready, stop };
}
