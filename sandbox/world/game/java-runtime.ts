import { basename } from "node:path";
import settings from "../../../config/settings.json";
import { HOSTS } from "../vendors/hosts";
import { addressedByHash, digest, downloadEntry, type GameFile } from "./content";
import { type Edits, edited } from "./edits";
import { javaHome, LICENCE } from "./java-home";
import { OBJECTS, PACKAGES } from "./minecraft";
import { OLVARIN } from "./releases";

/** The game vendor's own Java 25, which comes file by file. */
export interface JavaRuntime {
  index: { url: string; body: Buffer };
  /** Its path is below the Olvarin folder. */
  manifest: GameFile;
  /** Where the hub puts the runtime, below the Olvarin folder. */
  folder: string;
  /** Their paths are below `folder`. */
  files: (GameFile & { executable: boolean })[];
}

const HOME = "jre.bundle/Contents/Home";

export function makeJavaRuntime(edits: Edits): JavaRuntime {
  const files = javaHome(OLVARIN, edits).map(({ path, body, executable }) => ({
    ...addressedByHash(OBJECTS, basename(path), `${HOME}/${path}`, body),
    executable,
  }));
  const manifestText = edited(manifestOf(files), edits.javaManifest, OLVARIN);
  const sha1 = digest("sha1", manifestText);
  const manifest = addressedByHash(PACKAGES, "manifest.json", `java/manifests/${sha1}.json`, manifestText);

  const runtime = { manifest: downloadEntry(manifest), version: { name: OLVARIN.java.version } };
  const index = { "mac-os-arm64": { "jre-legacy": [], [OLVARIN.java.component]: [runtime] } };
  return {
    index: {
      url: `https://${HOSTS.gameMetadata}/v1/products/java-runtime/${settings.javaRuntimeIndexId}/all.json`,
      body: edited(index, edits.javaIndex, OLVARIN),
    },
    manifest,
    folder: `java/${sha1}`,
    files,
  };
}

function manifestOf(files: JavaRuntime["files"]) {
  const folders = ["jre.bundle", "jre.bundle/Contents", HOME, `${HOME}/conf`];
  const licenceLinks = ["java.desktop", "java.xml"].map((module) => `${HOME}/legal/${module}/LICENSE`);
  return {
    files: Object.fromEntries([
      ...folders.map((path) => [path, { type: "directory" }]),
      ...files.map((file) => [
        file.path,
        { type: "file", executable: file.executable, downloads: { raw: downloadEntry(file) } },
      ]),
      ...licenceLinks.map((path) => [path, { type: "link", target: LICENCE.replace("legal", "..") }]),
    ]),
  };
}
