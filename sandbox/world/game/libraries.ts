import { HOSTS } from "../vendors/hosts";
import { downloadEntry, filler, type GameFile } from "./content";

const only = (name: string) => [{ action: "allow", os: { name } }];

/** One of each kind that the hub has to tell apart. */
const GAME_LIBRARIES = [
  { name: "com.mojang:brigadier:1.3.10" },
  { name: "ca.weblite:java-objc-bridge:1.1", rules: only("osx") },
  { name: "org.lwjgl:lwjgl:3.3.3" },
  { name: "org.lwjgl:lwjgl:3.3.3:natives-linux", rules: only("linux") },
  { name: "org.lwjgl:lwjgl:3.3.3:natives-macos", rules: only("osx") },
  { name: "org.lwjgl:lwjgl:3.3.3:natives-macos-arm64", rules: only("osx") },
  { name: "org.lwjgl:lwjgl:3.3.3:natives-windows", rules: only("windows") },
];

export function mavenPath(coordinate: string): string {
  const [group = "", artifact, version, ...classifier] = coordinate.split(":");
  return `${group.replaceAll(".", "/")}/${artifact}/${version}/${[artifact, version, ...classifier].join("-")}.jar`;
}

/** Unless a body is given the jar is filler, which a JVM passes over on its class path. */
export function libraryFile(host: string, coordinate: string, body = filler(coordinate)): GameFile {
  const path = mavenPath(coordinate);
  return { path: `libraries/${path}`, url: `https://${host}/${path}`, body };
}

/** The version document's libraries, each with its file. */
export function gameLibraries() {
  return structuredClone(GAME_LIBRARIES).map((library) => {
    const file = libraryFile(HOSTS.libraries, library.name);
    const artifact = { path: mavenPath(library.name), ...downloadEntry(file) };
    return { file, entry: { downloads: { artifact }, ...library } };
  });
}
