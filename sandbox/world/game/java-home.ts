import { existsSync } from "node:fs";
import { delimiter, resolve } from "node:path";
import { filler } from "./content";
import type { Edits } from "./edits";
import type { Release } from "./releases";

export interface JavaFile {
  /** Below the Java home. */
  path: string;
  body: Buffer;
  executable: boolean;
}

/** The first lets the Mac's options pass; the others make the JVM start quickly and leave nothing behind. */
const JVM_OPTIONS = "-XX:+IgnoreUnrecognizedVMOptions -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData";

export const LICENCE = "legal/java.base/LICENSE";

/** A Java home that claims the release's version and runs the machine's own JVM. */
export function javaHome(release: Release, edits: Edits): JavaFile[] {
  const { version } = release.java;
  const script = edits.javaScript?.(launcherScript(version), release) ?? launcherScript(version);
  return [
    { path: "bin/java", body: Buffer.from(script), executable: true },
    { path: "release", body: Buffer.from(`IMPLEMENTOR="Stand-in"\nJAVA_VERSION="${version}"\n`), executable: false },
    { path: "lib/libjli.dylib", body: filler(`libjli ${version}`), executable: true },
    { path: "lib/modules", body: filler(`modules ${version}`, 150_000), executable: false },
    { path: LICENCE, body: Buffer.from(`The licence of the stand-in Java ${version}.\n`), executable: false },
  ];
}

function launcherScript(version: string): string {
  return `#!/bin/sh
if [ "$*" = -version ]; then
  echo 'openjdk version "${version}"' >&2
  exit 0
fi
# The shell adds these, and the game is to see only what the hub gave it.
unset PWD OLDPWD SHLVL _
exec '${machineJava()}' ${JVM_OPTIONS} "$@"
`;
}

/** An absolute path, because the game's environment has no PATH. */
function machineJava(): string {
  const candidates = (process.env.PATH ?? "").split(delimiter).map((folder) => resolve(folder, "java"));
  const java = candidates.find((path) => existsSync(path));
  if (!java) throw new Error("The stand-in game needs a JDK, and there is no java on the PATH.");
  return java;
}
