import { HOSTS } from "../vendors/hosts";
import { ASSETS, assetIndex, type GameSize } from "./assets";
import { addressedByHash, downloadEntry, filler, type GameFile } from "./content";
import { type Edits, edited } from "./edits";
import { gameLibraries } from "./libraries";
import type { Release } from "./releases";

export interface Minecraft {
  versionDocument: GameFile;
  client: GameFile;
  libraries: GameFile[];
  assetIndex: GameFile;
  assets: GameFile[];
  logConfig: GameFile;
}

export const PACKAGES = `https://${HOSTS.gameMetadata}/v1/packages`;
export const OBJECTS = `https://${HOSTS.gameData}/v1/objects`;

const CLIENT_SIZE: Record<GameSize, number> = { small: 200_000, real: 27_000_000 };
const LOG_CONFIG_ID = "client-1.12.xml";

/** A made-up game in the form of the vendor's documents. */
export function makeMinecraft(release: Release, size: GameSize, edits: Edits): Minecraft {
  const { minecraft: id, assetIndexId } = release;
  const libraries = gameLibraries();
  const assets = ASSETS[size]();
  const indexText = edited(assetIndex(assets), edits.assetIndex, release);
  const index = addressedByHash(PACKAGES, `${assetIndexId}.json`, `assets/indexes/${assetIndexId}.json`, indexText);
  const client = addressedByHash(OBJECTS, "client.jar", `versions/${id}/${id}.jar`, filler(id, CLIENT_SIZE[size]));
  const logConfig = addressedByHash(
    OBJECTS,
    LOG_CONFIG_ID,
    `assets/log_configs/${LOG_CONFIG_ID}`,
    Buffer.from("<Configuration/>"),
  );

  const document = {
    id,
    type: "release",
    mainClass: "net.minecraft.client.main.Main",
    javaVersion: { component: release.java.component, majorVersion: release.java.major },
    arguments: { game: gameArguments(), jvm: jvmArguments() },
    assetIndex: { id: assetIndexId, ...downloadEntry(index) },
    downloads: { client: downloadEntry(client) },
    libraries: libraries.map(({ entry }) => entry),
    logging: { client: { type: "log4j2-xml", file: { id: LOG_CONFIG_ID, ...downloadEntry(logConfig) } } },
  };
  const text = edited(document, edits.versionDocument, release);
  return {
    versionDocument: addressedByHash(PACKAGES, `${id}.json`, `versions/${id}/${id}.json`, text),
    client,
    libraries: libraries.map(({ file }) => file),
    assetIndex: index,
    assets,
    logConfig,
  };
}

function placeholder(name: string): string {
  return `\${${name}}`;
}

function gameArguments() {
  const options = {
    "--username": "auth_player_name",
    "--version": "version_name",
    "--gameDir": "game_directory",
    "--assetsDir": "assets_root",
    "--assetIndex": "assets_index_name",
    "--uuid": "auth_uuid",
    "--accessToken": "auth_access_token",
    "--clientId": "clientid",
    "--xuid": "auth_xuid",
    "--userType": "user_type",
    "--versionType": "version_type",
  };
  const withFeature = (feature: string) => [{ action: "allow", features: { [feature]: true } }];
  return [
    ...Object.entries(options).flatMap(([option, name]) => [option, placeholder(name)]),
    { rules: withFeature("is_demo_user"), value: "--demo" },
    { rules: withFeature("has_custom_resolution"), value: ["--width", placeholder("resolution_width")] },
  ];
}

function jvmArguments() {
  return [
    { rules: [{ action: "allow", os: { name: "osx" } }], value: ["-XstartOnFirstThread"] },
    { rules: [{ action: "allow", os: { arch: "x86" } }], value: "-Xss1M" },
    `-Djava.library.path=${placeholder("natives_directory")}`,
    `-Dminecraft.launcher.brand=${placeholder("launcher_name")}`,
    `-Dminecraft.launcher.version=${placeholder("launcher_version")}`,
    "-cp",
    placeholder("classpath"),
  ];
}
