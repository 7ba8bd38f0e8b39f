import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { StdioHub } from "../driver/stdio-hub";
import { PrivateHome } from "../support/home";
import { BUILD_FOLDER, removeFolder } from "../support/paths";
import type { World } from "../world";

const PROGRESS_EVERY_MS = 100;

/** Does what the page's Play button does, on an empty data folder, and then stops the game. */
export async function playInTerminal(world: World): Promise<void> {
  const folder = join(BUILD_FOLDER, "sandbox-terminal-home");
  removeFolder(folder);
  const home = new PrivateHome(folder);
  console.log(`There is no display, so the hub runs without its window. Its data is in ${home.appData}.`);

  const hub = new StdioHub({ settingsFile: world.settingsFile, env: home.env });
  try {
    await play(hub, home, world.accounts.signIn());
  } finally {
    await hub.close();
  }
  if (hub.ending?.code !== 0) throw new Error(`The hub did not end cleanly.\n${hub.stderr}`);
}

async function play(hub: StdioHub, home: PrivateHome, session: string): Promise<void> {
  console.log("\nInstalling Olvarin");
  const { pid } = await showingProgress(hub, hub.call("runtime_play", { session, managedOlvarin: true }));

  console.log(`\nThe game has started as process ${pid}, and says:`);
  const output = (await hub.gameOutput()).replaceAll(home.appData, "<data>");
  console.log(output.trimEnd().replace(/^/gm, "  | "));

  const { phase, logPath } = await hub.call("runtime_session_stop");
  console.log(`\nThe game is ${phase}. Its log is ${logPath}.`);
}

async function showingProgress<T>(hub: StdioHub, work: Promise<T>): Promise<T> {
  const finished = work.then(() => true);
  let shown = "";
  let done = false;
  while (!done) {
    done = await Promise.race([finished, sleep(PROGRESS_EVERY_MS, false)]);
    const { phase, current, total, downloadedBytes } = await hub.call("runtime_install_progress");
    const line = `  ${phase.padEnd(34)} ${`${current}/${total}`.padStart(7)} ${String(Math.round(downloadedBytes / 1024)).padStart(7)} KiB`;
    if (phase !== "" && line !== shown) console.log(line);
    shown = line;
  }
  return work;
}
