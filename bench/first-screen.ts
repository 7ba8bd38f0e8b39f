import type { Environment } from "../sandbox/support/home";
import { waitFor } from "../sandbox/support/wait";
import { isListening } from "../tests/window/harness/app";
import { freePort, openSession } from "../tests/window/harness/webdriver";
import { differingPixels, type Screen } from "./screen";
import { type Command, startWindowed } from "./windowed";

/**
 * Runs in the page. Form controls keep their state in properties, which the markup does not show, and the style
 * sheets come as the hub serves them.
 */
const STATIC_COPY = `
  const page = document.documentElement.cloneNode(true);
  const copies = page.querySelectorAll("input");
  document.querySelectorAll("input").forEach((input, index) => {
    copies[index].toggleAttribute("checked", input.checked);
    copies[index].setAttribute("value", input.value);
  });
  for (const element of page.querySelectorAll("script, link:not([rel=stylesheet])")) element.remove();
  for (const link of page.querySelectorAll("link[rel=stylesheet]")) {
    const style = document.createElement("style");
    style.textContent = await (await fetch(link.href)).text();
    link.replaceWith(style);
  }
  return "<!doctype html>" + page.outerHTML;
`;
/** A repaint of part of the window may shade the edge of a rounded border a little differently. */
const SHADE_TOLERANCE = 48;
const SAME_LOOK_LIMIT = { limitMs: 10_000 };

/** Where the programs run, and how the screen tells that a program shows its first screen. */
export interface Stage {
  env: Environment;
  screen: Screen;
  isShown(): boolean;
}

export interface FirstScreen {
  /** A static page with no script. */
  html: string;
  /** The screen as the hub showed it. */
  picture: Buffer;
}

/**
 * What the hub's page shows once `isShown` says so: the markup that its script has made, with its own style sheets.
 * Taken afresh each time the benchmark runs, it cannot drift from what the hub shows.
 */
export async function copyFirstScreen(hub: Command, { env, screen, isShown }: Stage) {
  const port = await freePort();
  const target = `127.0.0.1:${port}`;
  const running = startWindowed(hub, { ...env, WEBKIT_INSPECTOR_SERVER: target });
  try {
    await waitFor("the hub's first screen", isShown);
    await waitFor("the hub's web view to take a driver", () => isListening(port));
    const session = await openSession(target, env);
    try {
      const script = `return (async function () { ${STATIC_COPY} })();`;
      const html = await session.send<string>("POST", "/execute/sync", { script, args: [] });
      return { html, picture: screen.picture() } satisfies FirstScreen;
    } finally {
      await session.stop();
    }
  } finally {
    await running.stop();
  }
}

/** Throws unless `peer`, which shows the copy, draws what the hub drew. */
export async function checkCopy(copy: FirstScreen, peer: Command, { env, screen, isShown }: Stage) {
  await waitFor("the hub's window to go", () => !isShown());
  const running = startWindowed(peer, env);
  try {
    const apart = () => differingPixels(copy.picture, screen.picture(), SHADE_TOLERANCE);
    await waitFor("the copy to look the same", () => apart() === 0, SAME_LOOK_LIMIT).catch(() => {
      throw new Error(`The static copy of the hub's first screen looks different in ${apart()} pixels.`);
    });
  } finally {
    await running.stop();
  }
}
