import product from "../../config/settings.json";
import type { Game, GameRelease } from "./game";
import { digest } from "./game/content";
import { OWN_JARS, REFUSED_MOD } from "./game/packs";
import { UPDATE_ENDPOINT } from "./updates";

export type Settings = ReturnType<typeof settingsFor>;

/** What `corvela-sandbox` needs to reach this world and to trust its game. */
export function settingsFor(
  game: Game,
  coreApiOrigin: string,
  pubkey: string,
  sandbox: { httpsPort: number; caFile: string },
) {
  return {
    coreApiOrigin,
    gameServer: product.gameServer,
    update: { endpoint: UPDATE_ENDPOINT, pubkey },
    javaRuntimeIndexId: product.javaRuntimeIndexId,
    pins: {
      standard: releasePins(game.standard),
      olvarin: releasePins(game.olvarin),
      fabricLibraries: { ...game.standard.fabric.libraryPins, ...game.olvarin.fabric.libraryPins },
      ownJars: Object.fromEntries(OWN_JARS.map(({ filename, body }) => [filename, digest("sha256", body)])),
      refusedMods: [digest("sha256", REFUSED_MOD.body)],
    },
    sandbox,
  };
}

function releasePins({ versionDocument, fabric }: GameRelease) {
  return { versionSha1: [digest("sha1", versionDocument.body)], fabricProfileSha256: fabric.profileSha256 };
}
