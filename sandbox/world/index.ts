import { serveCoreApi } from "./core";
import { CoreServer } from "./core/server";
import { Traffic } from "./http/traffic";

export { type Fault, fault } from "./http/faults";
export type { Match, Misbehaviour } from "./http/traffic";

export interface WorldOptions {
  /** The Core API's port. The system picks one unless it is given. */
  port?: number;
}

export type World = Awaited<ReturnType<typeof startWorld>>;

/** Starts everything outside the hub, on loopback and in this process. */
export async function startWorld(options: WorldOptions = {}) {
  const traffic = new Traffic();
  const core = new CoreServer(traffic);
  const state = serveCoreApi(core);
  const listening = await core.listen(options.port);
  return {
    ...state,
    traffic,
    coreApiOrigin: `http://127.0.0.1:${listening.port}`,
    close: () => listening.close(),
  };
}
