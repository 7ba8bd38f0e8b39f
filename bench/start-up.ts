import { writeFileSync } from "node:fs";
import { join } from "node:path";
import application from "../config/application.json";
import { startBus, startDesktop, startDisplay, startKeyring } from "../sandbox/desktop";
import { PrivateHome } from "../sandbox/support/home";
import { makeTemporaryFolder, removeFolder, SANDBOX_EXECUTABLE } from "../sandbox/support/paths";
import { runTool } from "../sandbox/support/run-tool";
import { waitFor } from "../sandbox/support/wait";
import { startWorld } from "../sandbox/world";
import { checkCopy, copyFirstScreen, type Stage } from "./first-screen";
import { hold, type Timing } from "./measure";
import { Screen } from "./screen";
import { type Command, startWindowed } from "./windowed";

/** The background of the sign-in card. */
const CARD_COLOUR = 0x211a30;
/** The white face of the Microsoft button: narrower than the window, unlike a web view that has drawn nothing yet. */
const BUTTON_FACE = { colour: 0xffffff, length: { min: 200, max: 400 } };
/** Above and below its text, the face spans more than ten rows, so a look at every fifth row finds it. */
const FACE_ROWS = { step: 5 };
const BUTTON_HEIGHT = 44;
/** The logo's four squares, 9 pixels a side, are painted with the button's text, and never before its face. */
const LOGO_COLOURS = [0xf25022, 0x7fba00, 0x00a4ef, 0xffb900];
const LOGO_SQUARE = { min: 6, max: 10 };
const DRAW_WATCH = { everyMs: 2 };

/**
 * Both programs are timed from outside, as a player would: from their start until the sign-in card can be used. The
 * peer shows a static copy of the hub's own first screen, so the ratio is what the hub adds: its libraries, its script
 * and its first render.
 */
export async function measureStartUp(runs: number): Promise<Timing> {
  const home = new PrivateHome(makeTemporaryFolder("bench"));
  const peerProgram = await compilePeer(home.path);
  const world = await startWorld();
  const desktop = await startDesktop(home.env, [
    startBus,
    startKeyring,
    (env) => startDisplay(env, ["-fbdir", home.path]),
  ]);
  const screen = new Screen(join(home.path, "Xvfb_screen0"));
  const stage: Stage = { env: desktop.env, screen, isShown: () => showsSignInButton(screen) };
  const hub = { program: SANDBOX_EXECUTABLE, args: ["--settings", world.settingsFile] };
  const page = join(home.path, "first-screen.html");
  const { width, height } = application.window;
  const peer = { program: peerProgram, args: [`${width}`, `${height}`, page] };
  try {
    const copy = await copyFirstScreen(hub, stage);
    writeFileSync(page, copy.html);
    await checkCopy(copy, peer, stage);
    return await hold(runs, {
      work: "start to a usable sign-in card",
      peer: "the same card as a static page in the same web view",
      limit: 1.25,
      runHub: () => timeUntilShown(hub, stage),
      runPeer: () => timeUntilShown(peer, stage),
    });
  } finally {
    screen.close();
    await desktop.stop();
    await world.close();
    removeFolder(home.path);
  }
}

/** The card can be used once its Microsoft button is drawn: its face, and on it the logo. */
function showsSignInButton(screen: Screen): boolean {
  const face = screen.findRow(BUTTON_FACE.colour, BUTTON_FACE.length, FACE_ROWS);
  if (face === undefined) return false;
  const button = { from: face - BUTTON_HEIGHT, to: face + BUTTON_HEIGHT, step: 1 };
  return LOGO_COLOURS.every((colour) => screen.findRow(colour, LOGO_SQUARE, button) !== undefined);
}

async function compilePeer(folder: string): Promise<string> {
  const executable = join(folder, "static-page");
  const flags = (await runTool("pkg-config", ["--cflags", "--libs", "webkit2gtk-4.1"])).stdout.trim().split(/\s+/);
  await runTool("c++", ["-O2", join(import.meta.dirname, "static_page.cpp"), "-o", executable, ...flags]);
  return executable;
}

async function timeUntilShown(command: Command, { env, screen, isShown }: Stage): Promise<number> {
  await waitFor("the last window to go", () => !screen.shows(CARD_COLOUR));
  await runTool("sync");
  const start = performance.now();
  const running = startWindowed(command, env);
  try {
    await waitFor(`${command.program} to draw a usable sign-in card`, isShown, DRAW_WATCH);
    return performance.now() - start;
  } finally {
    await running.stop();
  }
}
