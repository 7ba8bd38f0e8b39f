import { Accounts } from "./accounts";
import { serveLaunch } from "./launch";
import { serveRelease } from "./release";
import type { CoreServer } from "./server";

/** Adds every subject's routes. What it answers is the state behind them, which a test may read and change. */
export function serveCoreApi(core: CoreServer) {
  const accounts = new Accounts();
  return {
    accounts,
    gameSession: serveLaunch(core.api, accounts),
    ...serveRelease(core.api),
  };
}
