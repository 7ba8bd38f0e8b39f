import { HOSTS } from "../vendors/hosts";
import { digest, type GameFile } from "./content";
import { type Edits, edited } from "./edits";
import { libraryFile } from "./libraries";
import type { Release } from "./releases";

export interface Fabric {
  profile: GameFile;
  libraries: GameFile[];
  profileSha256: string;
  /** SHA-256 by Maven name, for the libraries that the profile lists without a digest. */
  libraryPins: Record<string, string>;
}

export const MAIN_CLASS = "net.fabricmc.loader.impl.launch.knot.KnotClient";

/** `loaderJar` holds the main class. */
export function makeFabric(release: Release, loaderJar: Buffer, edits: Edits): Fabric {
  const { minecraft, fabric, profileId } = release;
  const described = [library("org.ow2.asm:asm:9.8"), library("net.fabricmc:sponge-mixin:0.15.5+mixin.0.8.7")];
  const bare = [
    ...(release.name === "standard" ? [library(`net.fabricmc:intermediary:${minecraft}`)] : []),
    library(`net.fabricmc:fabric-loader:${fabric}`, loaderJar),
  ];
  const url = `https://${HOSTS.fabricMaven}/`;
  const now = new Date().toISOString();
  const document = {
    id: profileId,
    inheritsFrom: minecraft,
    type: "release",
    time: now,
    releaseTime: now,
    mainClass: MAIN_CLASS,
    arguments: { game: [], jvm: ["-DFabricMcEmu= net.minecraft.client.main.Main "] },
    libraries: [
      ...described.map(({ name, file: { body } }) => ({ name, url, ...digestsOf(body), size: body.length })),
      ...bare.map(({ name }) => ({ name, url })),
    ],
  };
  const body = edited(document, edits.fabricProfile, release);
  return {
    profile: {
      path: `versions/${profileId}/${profileId}.json`,
      url: `https://${HOSTS.fabricMetadata}/v2/versions/loader/${minecraft}/${fabric}/profile/json`,
      body,
    },
    libraries: [...described, ...bare].map(({ file }) => file),
    profileSha256: profileDigest(body),
    libraryPins: Object.fromEntries(bare.map(({ name, file }) => [name, digest("sha256", file.body)])),
  };
}

function library(name: string, body?: Buffer) {
  return { name, file: libraryFile(HOSTS.fabricMaven, name, body) };
}

function digestsOf(body: Buffer) {
  return { sha1: digest("sha1", body), sha256: digest("sha256", body) };
}

/** The service stamps each answer with the time, so the pin covers the rest, in a form that has one spelling. */
function profileDigest(body: Buffer): string {
  const { time: _time, releaseTime: _releaseTime, ...lasting } = JSON.parse(body.toString());
  return digest("sha256", JSON.stringify(lasting, sortKeys));
}

function sortKeys(_key: string, value: unknown): unknown {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return value;
  return Object.fromEntries(Object.entries(value).sort(([a], [b]) => (a < b ? -1 : 1)));
}
