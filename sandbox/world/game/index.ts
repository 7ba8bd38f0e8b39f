import type { PublishedFiles } from "../http/files";
import type { GameSize } from "./assets";
import { digest, type GameFile } from "./content";
import type { Edits } from "./edits";
import { type Fabric, makeFabric } from "./fabric";
import { type JavaRuntime, makeJavaRuntime } from "./java-runtime";
import { type Minecraft, makeMinecraft } from "./minecraft";
import { OLVARIN, type Release, STANDARD } from "./releases";
import { standInGameJar } from "./stand-in-game";
import { Temurin } from "./temurin";

export interface GameRelease extends Minecraft {
  fabric: Fabric;
  /** All of the above in one list, with paths below the game folder. Some libraries are for other systems. */
  files: GameFile[];
}

export interface Game {
  standard: GameRelease;
  olvarin: GameRelease;
  temurin: Temurin;
  javaRuntime: JavaRuntime;
}

/** Makes up both releases with their Java runtimes, and offers them on the vendors' hosts. */
export async function publishGame(files: PublishedFiles, size: GameSize, edits: Edits): Promise<Game> {
  const loaderJar = await standInGameJar();
  const javaRuntime = makeJavaRuntime(edits);
  for (const { url, body } of [javaRuntime.index, javaRuntime.manifest, ...javaRuntime.files]) files.put(url, body);

  function publishRelease(release: Release): GameRelease {
    const minecraft = makeMinecraft(release, size, edits);
    const fabric = makeFabric(release, loaderJar, edits);
    const all = [...Object.values<GameFile | GameFile[]>({ ...minecraft }).flat(), fabric.profile, ...fabric.libraries];
    for (const { url, body } of all) files.put(url, body);
    for (const { url, body } of fabric.libraries) files.put(`${url}.sha1`, digest("sha1", body));
    return { ...minecraft, fabric, files: all };
  }

  return {
    standard: publishRelease(STANDARD),
    olvarin: publishRelease(OLVARIN),
    temurin: new Temurin(files, edits),
    javaRuntime,
  };
}
