import { rm, writeFile } from "node:fs/promises";
import { machine } from "node:os";
import { join } from "node:path";
import { BUNDLE_NAME, type BundleContents, makeBundle } from "./bundle";
import { requireVerifies, signArchive } from "./signing";
import { run } from "./tools";

/** The manifest's name for this machine. */
export const PLATFORM = process.platform === "darwin" ? "darwin-aarch64" : `linux-${machine()}`;

export interface ReleaseOrder extends BundleContents {
  /** Where the files go. */
  folder: string;
  /** The update settings that the executable was built with. */
  update: { endpoint: string; pubkey: string };
  /** The path of minisign's secret key. */
  secretKey: string;
  notes?: string;
  /** The last change to the bundle before it is archived. */
  finish?(bundle: string): Promise<void>;
}

export interface Manifest {
  version: string;
  notes: string;
  pub_date: string;
  platforms: Record<string, { url: string; signature: string }>;
}

/** Makes the bundle, its archive and signature and, only if those are sound, the manifest. Answers their paths. */
export async function makeRelease(order: ReleaseOrder) {
  const { folder, version, update, notes = "" } = order;
  const archiveName = `corvela-hub-${version}-${PLATFORM}.app.tar.gz`;
  const archive = join(folder, archiveName);
  const manifestFile = join(folder, "hub-update.json");
  await rm(manifestFile, { force: true });

  const bundle = await makeBundle(folder, order);
  await order.finish?.(bundle);
  await archiveBundle(folder, archive);
  const signature = await signArchive(archive, version, order.secretKey);
  await requireVerifies(archive, update.pubkey);

  const url = new URL(archiveName, update.endpoint).href;
  const manifest: Manifest = {
    version,
    notes,
    pub_date: new Date().toISOString(),
    platforms: { [PLATFORM]: { url, signature } },
  };
  await writeFile(manifestFile, `${JSON.stringify(manifest, null, 2)}\n`);
  return { bundle, archive, signature: `${archive}.minisig`, manifest: manifestFile };
}

/** Without the variable, the tar of macOS adds a "._" file for each file that has extended attributes. */
function archiveBundle(folder: string, archive: string): Promise<void> {
  const options = ["--no-xattrs", "--numeric-owner", "-czf", archive, "-C", folder, BUNDLE_NAME];
  return run("tar", options, { COPYFILE_DISABLE: "1" });
}
