import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import type { Game } from ".";
import { mod } from "./packs";
import { OLVARIN } from "./releases";

export interface LauncherProfile {
  name: string;
  lastVersionId: string;
  gameDir: string;
}

export interface OfficialLauncher {
  folder: string;
  /** The prepared profile. `gameDir` is its game folder. */
  profile: LauncherProfile;
  /** Prepares one more profile in the same way, with a game folder of its own. */
  addProfile(id: string, name: string): LauncherProfile;
}

const RUNTIME = `runtime/${OLVARIN.java.component}/mac-os-arm64/${OLVARIN.java.component}`;
const WORLD_MAP = mod("corvela-world-map-0.1.5.jar");

/** Lays out below `home` what the official launcher holds once a player has prepared the Olvarin profile. */
export function installOfficialLauncher({ olvarin, javaRuntime }: Game, home: string): OfficialLauncher {
  const folder = join(home, "Library/Application Support/minecraft");
  function write(path: string, body: Buffer | string, executable = false) {
    mkdirSync(dirname(join(folder, path)), { recursive: true });
    writeFileSync(join(folder, path), body, { mode: executable ? 0o755 : 0o644 });
  }

  // That launcher keeps the client under the profile's id.
  const clientPath = `versions/${OLVARIN.profileId}/${OLVARIN.profileId}.jar`;
  for (const file of olvarin.files) write(file === olvarin.client ? clientPath : file.path, file.body);
  for (const { path, body, executable } of javaRuntime.files) write(`${RUNTIME}/${path}`, body, executable);

  const profiles: Record<string, object> = { latest: { name: "", lastVersionId: "latest-release" } };
  function addProfile(id: string, name: string): LauncherProfile {
    const profile = { name, lastVersionId: OLVARIN.profileId, gameDir: join(folder, "instances", id) };
    profiles[id] = profile;
    write(`instances/${id}/mods/${WORLD_MAP.filename}`, WORLD_MAP.body);
    write("launcher_profiles.json", JSON.stringify({ profiles }, null, 2));
    return profile;
  }

  return { folder, profile: addProfile("corvela", "CORVELA – modovaný svět 26.3"), addProfile };
}
