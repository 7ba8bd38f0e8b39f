import { Accounts } from "./accounts";
import { serveCommunity } from "./community";
import { serveLaunch } from "./launch";
import { serveLinking } from "./linking";
import { servePlayer } from "./player";
import { servePreferences } from "./preferences";
import { serveRelease } from "./release";
import type { CoreServer } from "./server";
import { serveSignIn } from "./sign-in";

/** Adds every subject's routes. What it answers is the state behind them, which a test may read and change. */
export function serveCoreApi(core: CoreServer) {
  const accounts = new Accounts();
  serveSignIn(core.api, accounts);
  serveLinking(core.api, accounts);
  const { preferences, avatars } = servePreferences(core.api, accounts);
  return {
    accounts,
    character: servePlayer(core.api, accounts),
    preferences,
    avatars,
    gameSession: serveLaunch(core.api, accounts),
    ...serveRelease(core.api),
    ...serveCommunity(core, accounts, preferences),
  };
}
