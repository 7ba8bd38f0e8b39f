import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { once } from "../../support/once";
import { BUILD_FOLDER, removeFolder } from "../../support/paths";
import { runTool } from "../../support/run-tool";
import { digest } from "./content";

const SOURCE = join(import.meta.dirname, "KnotClient.java");

/** The last line of the game's report. From then on it reacts to SIGTERM as ordered. */
export const GAME_IS_RUNNING = "The stand-in game is running.";

export interface GameOrders {
  /** Ends with this code right after the report, in place of running on. */
  exitCode?: number;
  ignoreSigterm?: boolean;
  /** Written to standard output after the report, byte for byte. */
  output?: Buffer | string;
}

/** How the game was started, in its own words. */
export interface GameReport {
  /** Those of the script that stands for Java come first. */
  jvmOptions: string[];
  classPath: string[];
  arguments: string[];
  token: string | undefined;
  folder: string | undefined;
  /** As "NAME=value". */
  environment: string[];
  /** As "number target", without those that the JVM opened itself. */
  descriptors: string[];
}

/** Tells every game that starts in `gameFolder` from now on how to behave. */
export function orderGame(gameFolder: string, { output = "", ...orders }: GameOrders): void {
  const lines = Object.entries(orders).map(([name, value]) => `${name}=${value}\n`);
  mkdirSync(gameFolder, { recursive: true });
  writeFileSync(join(gameFolder, "stand-in-orders.properties"), lines.join(""));
  writeFileSync(join(gameFolder, "stand-in-output"), output);
}

export function readGameReport(output: string): GameReport {
  const said = (subject: string) =>
    [...output.matchAll(new RegExp(`^${subject}: (.*)$`, "gm"))].map(([, value = ""]) => value);
  return {
    jvmOptions: said("jvm option"),
    classPath: said("class path"),
    arguments: said("argument"),
    token: said("token")[0],
    folder: said("folder")[0],
    environment: said("environment"),
    descriptors: said("descriptor"),
  };
}

/** The compiled game, kept in the build folder under the digest of its source. */
export const standInGameJar = once(async () => {
  const jar = join(BUILD_FOLDER, "stand-in-game", `${digest("sha1", readFileSync(SOURCE))}.jar`);
  if (!existsSync(jar)) await compile(jar);
  return readFileSync(jar);
});

/** Several test processes may be here at once: each works in a folder of its own, and the jar arrives by a rename. */
async function compile(jar: string): Promise<void> {
  mkdirSync(dirname(jar), { recursive: true });
  const cwd = mkdtempSync(`${jar}-`);
  try {
    await runTool("javac", ["-d", "classes", SOURCE], { cwd });
    await runTool("jar", ["--create", "--no-manifest", "--file", "game.jar", "-C", "classes", "."], { cwd });
    renameSync(join(cwd, "game.jar"), jar);
  } finally {
    removeFolder(cwd);
  }
}
