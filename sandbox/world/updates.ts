import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import { basename, join } from "node:path";
import application from "../../config/application.json";
import { executableIn, makeBundle } from "../../packaging/bundle";
import { type Manifest, makeRelease, PLATFORM } from "../../packaging/release";
import { SANDBOX_EXECUTABLE } from "../support/paths";
import { runTool } from "../support/run-tool";
import type { PublishedFiles } from "./http/files";
import { json, noContent } from "./http/message";
import { HOSTS } from "./vendors/hosts";

export const UPDATE_ENDPOINT = `https://${HOSTS.updates}/corvela/downloads/hub-update.json`;

export const RUNNING_VERSION = application.version;
/** As long as the running version, so that it can be written over that one in the executable. */
export const NEWER_VERSION = RUNNING_VERSION.replace(/\d/g, "9");

export interface SigningKey {
  /** The file's path. */
  secretKey: string;
  /** As the hub's settings hold it. */
  pubkey: string;
}

export interface Announcement {
  version: string;
  url: string;
  signature: string;
  archive: Buffer;
}

/** Has the real minisign make a key without a password. */
export async function makeSigningKey(parent: string): Promise<SigningKey> {
  const cwd = await mkdtemp(join(parent, "key-"));
  await runTool("minisign", ["-G", "-W", "-s", "secret", "-p", "public"], { cwd });
  return { secretKey: join(cwd, "secret"), pubkey: await readFile(join(cwd, "public"), "base64") };
}

/** The hub's own releases. They come from the real packaging code, with the sandbox in the product's place. */
export class Updates {
  readonly #files: PublishedFiles;
  readonly #folder: string;

  /** `key` is the one that the world's settings trust. No update is on offer at first. */
  constructor(
    files: PublishedFiles,
    folder: string,
    readonly key: SigningKey,
  ) {
    this.#files = files;
    this.#folder = folder;
    files.put(UPDATE_ENDPOINT, noContent());
  }

  /** Puts a bundle of the running version into `folder`, as a player would have it. Start the hub from `executable`. */
  async installRunningVersion(folder: string) {
    const bundle = await makeBundle(folder, { executable: SANDBOX_EXECUTABLE, version: RUNNING_VERSION });
    return { bundle, executable: executableIn(bundle) };
  }

  /** Packages a hub that takes itself for `NEWER_VERSION`, and offers it. `bundle` is what an update should leave. */
  async publish(): Promise<Announcement & { bundle: string }> {
    const release = await makeRelease({
      folder: await mkdtemp(join(this.#folder, "release-")),
      executable: SANDBOX_EXECUTABLE,
      version: NEWER_VERSION,
      update: { endpoint: UPDATE_ENDPOINT, pubkey: this.key.pubkey },
      secretKey: this.key.secretKey,
      finish: raiseVersion,
    });
    const manifest = await readFile(release.manifest, "utf8");
    const { version, platforms }: Manifest = JSON.parse(manifest);
    const archive = await readFile(release.archive);
    const url = new URL(basename(release.archive), UPDATE_ENDPOINT).href;
    this.#files.put(url, archive);
    this.#files.put(UPDATE_ENDPOINT, manifest);
    return { version, url, signature: platforms[PLATFORM]?.signature ?? "", archive, bundle: release.bundle };
  }

  /** Offers exactly this, sound or not. */
  announce({ version, url, signature, archive }: Announcement): void {
    this.#files.put(url, archive);
    this.#files.put(UPDATE_ENDPOINT, json({ version, platforms: { [PLATFORM]: { url, signature } } }));
  }
}

/** Spares a second build: the version is a text in the executable's embedded configuration. */
async function raiseVersion(bundle: string): Promise<void> {
  const entry = (version: string) => `"version": "${version}"`;
  const program = await readFile(executableIn(bundle));
  const place = program.indexOf(entry(RUNNING_VERSION));
  if (place === -1) throw new Error(`${SANDBOX_EXECUTABLE} is not version ${RUNNING_VERSION}. Build it again.`);
  program.write(entry(NEWER_VERSION), place);
  await writeFile(executableIn(bundle), program);
  if (process.platform === "darwin") await runTool("codesign", ["--force", "--sign", "-", bundle]);
}
