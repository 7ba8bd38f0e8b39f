import type { Environment } from "../support/home";
import { type Service, startDaemon } from "./daemon";

/** A virtual X screen with room for the hub's window, on a display number that is free. */
export async function startDisplay(env: Environment, extraArgs: string[] = []): Promise<Service> {
  const args = ["-displayfd", "1", "-screen", "0", "1440x1000x24", "-nolisten", "tcp", "-noreset", ...extraArgs];
  const xvfb = startDaemon("Xvfb", args, env);
  return { env: { DISPLAY: `:${await xvfb.firstLine()}`, GDK_BACKEND: "x11" }, stop: xvfb.stop };
}
