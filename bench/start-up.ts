import { spawn } from "node:child_process";
import { once } from "node:events";
import { join } from "node:path";
import application from "../config/application.json";
import { startBus, startDesktop, startDisplay, startKeyring } from "../sandbox/desktop";
import { type Environment, PrivateHome } from "../sandbox/support/home";
import { makeTemporaryFolder, removeFolder, SANDBOX_EXECUTABLE } from "../sandbox/support/paths";
import { runTool } from "../sandbox/support/run-tool";
import { waitFor } from "../sandbox/support/wait";
import { startWorld } from "../sandbox/world";
import { hold, type Timing } from "./measure";
import { Screen } from "./screen";

/** The background of the sign-in card. */
const CARD_COLOUR = 0x211a30;
const EMPTY_PAGE = `<body style="background: #${CARD_COLOUR.toString(16)}"></body>`;
const CLOSE_WATCH = { everyMs: 2 };

/** Both programs are timed from outside, as a player would: from their start until the colour is on the screen. */
export async function measureStartUp(runs: number): Promise<Timing> {
  const home = new PrivateHome(makeTemporaryFolder("bench"));
  const peer = await compilePeer(home.path);
  const world = await startWorld();
  const desktop = await startDesktop(home.env, [
    startBus,
    startKeyring,
    (env) => startDisplay(env, ["-fbdir", home.path]),
  ]);
  const screen = new Screen(join(home.path, "Xvfb_screen0"));
  const { width, height } = application.window;
  try {
    return await hold(runs, {
      work: "start to the sign-in card drawn",
      peer: "an empty page in the same web view",
      limit: 1.25,
      runHub: () => timeUntilDrawn(screen, desktop.env, SANDBOX_EXECUTABLE, ["--settings", world.settingsFile]),
      runPeer: () => timeUntilDrawn(screen, desktop.env, peer, [`${width}`, `${height}`, EMPTY_PAGE]),
    });
  } finally {
    screen.close();
    await desktop.stop();
    await world.close();
    removeFolder(home.path);
  }
}

async function compilePeer(folder: string): Promise<string> {
  const executable = join(folder, "empty-page");
  const flags = (await runTool("pkg-config", ["--cflags", "--libs", "webkit2gtk-4.1"])).stdout.trim().split(/\s+/);
  await runTool("c++", ["-O2", join(import.meta.dirname, "empty_page.cpp"), "-o", executable, ...flags]);
  return executable;
}

async function timeUntilDrawn(screen: Screen, env: Environment, program: string, args: string[]): Promise<number> {
  await waitFor("the last window to go", () => !screen.shows(CARD_COLOUR));
  await runTool("sync");
  const start = performance.now();
  const child = spawn(program, args, { env, stdio: ["ignore", "pipe", "pipe"] });
  // The web view's helper processes share the pipes, so this waits for them too.
  const gone = once(child, "close");
  child.stdout.resume();
  child.stderr.resume();
  try {
    await waitFor(`${program} to draw`, () => screen.shows(CARD_COLOUR), CLOSE_WATCH);
    return performance.now() - start;
  } finally {
    child.kill();
    await gone;
  }
}
