import type { Environment } from "../support/home";
import type { Service } from "./daemon";
import { startDisplay } from "./display";
import { startBus, startKeyring } from "./keyring";

export type { Service } from "./daemon";
export { startBus, startDisplay, startKeyring };

export type Starter = (env: Environment) => Promise<Service>;

/**
 * A Linux desktop of the hub's own: by default a bus, a keyring and a virtual screen. Each part starts in the
 * environment of those before it, and the answer's `env` is the whole environment for the hub.
 */
export async function startDesktop(
  base: Environment,
  parts: Starter[] = [startBus, startKeyring, startDisplay],
): Promise<Service> {
  const env = { ...base };
  const running: Service[] = [];
  async function stop() {
    for (const service of running.toReversed()) await service.stop();
  }
  try {
    for (const start of parts) {
      const service = await start(env);
      running.push(service);
      Object.assign(env, service.env);
    }
  } catch (error) {
    await stop();
    throw error;
  }
  return { env, stop };
}
