// `node --import tsx packaging/trial-release.ts FOLDER`: settings that `./dev package` accepts, and the key that they
// name, for a release that is only tried out (the macOS workflow makes one). They trust the stand-in world's game and
// name hosts that do not exist, so no player could ever be offered what they build.
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { digest, startWorld } from "../sandbox/world";
import { makeSigningKey } from "../sandbox/world/updates";

const TRIAL_ORIGIN = "https://hub.corvela.invalid";
const REFUSED_MOD_COUNT = 5;

const folder = resolve(process.argv[2] ?? "");
mkdirSync(folder, { recursive: true });
const world = await startWorld();
try {
  const { sandbox, ...settings } = world.settings;
  const key = await makeSigningKey(folder);
  const refusedMods = [...Array(REFUSED_MOD_COUNT).keys()].map((mod) => digest("sha256", Buffer.from(`mod ${mod}`)));
  const trial = {
    ...settings,
    coreApiOrigin: TRIAL_ORIGIN,
    gameServer: "play.corvela.invalid:25001",
    update: { endpoint: `${TRIAL_ORIGIN}/corvela/downloads/hub-update.json`, pubkey: key.pubkey },
    pins: { ...settings.pins, refusedMods },
  };
  writeFileSync(join(folder, "settings.json"), `${JSON.stringify(trial, null, 2)}\n`);
  console.log(`${join(folder, "settings.json")}\n${key.secretKey}`);
} finally {
  await world.close();
}
