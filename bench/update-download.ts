import { randomBytes } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { StdioHub } from "../sandbox/driver/stdio-hub";
import { PrivateHome } from "../sandbox/support/home";
import { BUILD_FOLDER, removeFolder } from "../sandbox/support/paths";
import { runTool } from "../sandbox/support/run-tool";
import { tarGz } from "../sandbox/support/tar";
import { HOSTS, NEWER_VERSION, startWorld, type World } from "../sandbox/world";
import { median } from "./measure";
import { peakMemoryMib } from "./peak-memory";

const SCRATCH = join(BUILD_FOLDER, "bench-update");
/** Most of what the hub accepts. Random bytes do not shrink, so the archive is as large as its content. */
const ARCHIVE_MIB = 192;
/** Run from no bundle, the hub has downloaded and verified the update when it says so. */
const NO_BUNDLE = "not inside an application bundle";

/** The growth of the hub's peak memory over a download of a large, sound update, in MiB. */
export async function measureUpdateDownload(runs: number): Promise<number> {
  const world = await startWorld();
  try {
    await offerLargeUpdate(world);
    const growths: number[] = [];
    for (let run = 0; run < runs; run++) growths.push(await downloadOnce(world));
    console.error(`an update download's peak memory grew by ${median(growths).toFixed(1)} MiB`);
    return median(growths);
  } finally {
    await world.close();
    removeFolder(SCRATCH);
  }
}

async function offerLargeUpdate(world: World): Promise<void> {
  mkdirSync(SCRATCH, { recursive: true });
  const file = join(SCRATCH, "update.tar.gz");
  const executable = "Hub.app/Contents/MacOS/corvela-hub";
  writeFileSync(file, tarGz([{ path: executable, mode: 0o755, body: randomBytes(ARCHIVE_MIB * 2 ** 20) }]));
  await runTool("minisign", ["-S", "-s", world.updates.key.secretKey, "-m", file, "-t", `version:${NEWER_VERSION}`]);
  world.updates.announce({
    version: NEWER_VERSION,
    url: `https://${HOSTS.updates}/large-update.tar.gz`,
    archive: readFileSync(file),
    signature: readFileSync(`${file}.minisig`, "base64"),
  });
}

async function downloadOnce(world: World): Promise<number> {
  const home = new PrivateHome(join(SCRATCH, "home"));
  const hub = new StdioHub({ settingsFile: world.settingsFile, env: home.env });
  try {
    // The answer shows that the process has finished starting.
    await hub.call("runtime_install_progress");
    const peakBefore = peakMemoryMib(hub);
    const refusal = await hub.call("install_hub_update", { expectedVersion: NEWER_VERSION }).then(
      () => "",
      (error: unknown) => String(error),
    );
    if (!refusal.includes(NO_BUNDLE)) throw new Error(`The update was not downloaded whole: ${refusal}`);
    return peakMemoryMib(hub) - peakBefore;
  } finally {
    await hub.close();
  }
}
