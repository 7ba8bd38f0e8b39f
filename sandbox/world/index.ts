import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { makeTemporaryFolder, removeFolder } from "../support/paths";
import { serveCoreApi } from "./core";
import { serveDownloads } from "./core/downloads";
import { CoreServer } from "./core/server";
import { publishGame } from "./game";
import type { GameSize } from "./game/assets";
import type { Edits } from "./game/edits";
import { installOfficialLauncher } from "./game/official-launcher";
import { Packs } from "./game/packs";
import { PublishedFiles } from "./http/files";
import { Traffic } from "./http/traffic";
import { type Settings, settingsFor } from "./settings";
import { makeSigningKey, Updates } from "./updates";
import { startVendorServer } from "./vendors/server";

export { digest, filler, type GameFile } from "./game/content";
export type { Document, Edits } from "./game/edits";
export { type Mod, mod, REFUSED_MOD } from "./game/packs";
export { OLVARIN, STANDARD } from "./game/releases";
export { GAME_IS_RUNNING, orderGame, readGameReport } from "./game/stand-in-game";
export { type Fault, fault } from "./http/faults";
export type { Match, Misbehaviour } from "./http/traffic";
export { NEWER_VERSION, RUNNING_VERSION, UPDATE_ENDPOINT } from "./updates";
export { HOSTS } from "./vendors/hosts";

export interface WorldOptions {
  /** The Core API's port. The system picks one unless it is given. */
  port?: number;
  /** Small, unless given. */
  size?: GameSize;
  edit?: Edits;
  /** Changes the hub's settings in place, last of all. */
  settings?(settings: Settings): void;
}

export type World = Awaited<ReturnType<typeof startWorld>>;

/** Starts everything outside the hub, on loopback and in this process. */
export async function startWorld({ port, size = "small", edit = {}, settings: adjust }: WorldOptions = {}) {
  const traffic = new Traffic();
  const files = new PublishedFiles();
  const core = new CoreServer(traffic);
  const state = serveCoreApi(core);
  serveDownloads(core, files);

  const game = await publishGame(files, size, edit);
  const packs = new Packs(files, state.release, edit);

  const vendors = await startVendorServer(files, traffic);
  const coreApi = await core.listen(port).catch(async (error) => {
    await vendors.close();
    throw error;
  });

  const folder = makeTemporaryFolder("world");
  const updates = new Updates(files, folder, await makeSigningKey(folder));
  const caFile = join(folder, "ca.pem");
  const settingsFile = join(folder, "settings.json");
  const coreApiOrigin = `http://127.0.0.1:${coreApi.port}`;
  const settings = settingsFor(game, coreApiOrigin, updates.key.pubkey, { httpsPort: vendors.port, caFile });
  adjust?.(settings);
  writeFileSync(caFile, vendors.caCertificate);
  writeFileSync(settingsFile, JSON.stringify(settings, null, 2));

  return {
    ...state,
    ...game,
    packs,
    updates,
    files,
    traffic,
    coreApiOrigin,
    settings,
    settingsFile,
    presentBadCertificate: vendors.presentBadCertificate,
    installOfficialLauncher: (home: string) => installOfficialLauncher(game, home),
    async close() {
      await Promise.all([coreApi.close(), vendors.close()]);
      removeFolder(folder);
    },
  };
}
