import { mkdirSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import type { Environment } from "../../../sandbox/support/home";
import { BUILD_FOLDER, SANDBOX_EXECUTABLE } from "../../../sandbox/support/paths";
import { waitFor } from "../../../sandbox/support/wait";
import type { World } from "../../../sandbox/world";
import type { Desk, Program } from "./desk";
import { Searchable } from "./locator";
import { freePort, openSession, type Session } from "./webdriver";

export interface AppOptions {
  /** Another copy of `corvela-sandbox`, such as one inside a bundle. */
  executable?: string;
  /** Added to the desk's variables. */
  env?: Environment;
}

/** Whether something accepts connections on this port of loopback. */
export function isListening(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = connect(port, "127.0.0.1");
    socket.on("error", () => resolve(false)).on("connect", () => resolve(socket.destroy() && true));
  });
}

/** The hub in its real window, and the page in it. */
export class App extends Searchable {
  program!: Program;
  #driverPort = 0;
  #session: Session | undefined;

  constructor(
    readonly desk: Desk,
    readonly world: World,
    readonly options: AppOptions = {},
  ) {
    super();
  }

  /** Starts the hub, and waits until its page has loaded. */
  async open(): Promise<void> {
    this.#driverPort = await freePort();
    const { executable = SANDBOX_EXECUTABLE, env } = this.options;
    const driven = { ...env, WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${this.#driverPort}` };
    this.program = this.desk.launch(executable, ["--settings", this.world.settingsFile], driven);
    await this.#connect();
  }

  /** Closes the window as a player would, and throws unless the hub then ends cleanly. */
  async close(): Promise<void> {
    try {
      await this.program.close();
    } finally {
      await this.#disconnect();
    }
  }

  /** The player closes the hub and opens it again, with the same data and keyring. */
  async restart(): Promise<void> {
    await this.close();
    await this.open();
  }

  /** Does what makes the hub restart itself, and carries on in the new window. */
  async followRestart(cause: () => Promise<unknown>): Promise<void> {
    await cause();
    const isGone = () => this.run("return false;").catch(() => true);
    await waitFor("the old window to go", isGone);
    await this.#connect();
  }

  async #connect(): Promise<void> {
    await this.#disconnect();
    await this.program.window();
    await this.program.whileRunning(waitFor("the web view", () => isListening(this.#driverPort)));
    this.#session = await openSession(`127.0.0.1:${this.#driverPort}`, this.desk.env);
    await this.until("return window.corvela !== undefined && document.readyState === 'complete';");
  }

  /** Runs the body of an async function in the page. Its `arguments` are `args`. */
  run<T = unknown>(body: string, ...args: unknown[]): Promise<T> {
    const script = `return (async function () { ${body} }).apply(null, arguments);`;
    return this.session().send("POST", "/execute/sync", { script, args });
  }

  /** Runs `body` until it answers something truthy, and answers that. */
  until<T = unknown>(body: string, ...args: unknown[]): Promise<T> {
    return waitFor(`\`${body}\``, () => this.run<T>(body, ...args));
  }

  /** Calls the shell as the page does. Rejects with the error string. */
  async invoke<T = unknown>(command: string, args?: object): Promise<T> {
    const call = "return corvela.invoke(...arguments).then((ok) => ({ ok }), (refusal) => ({ refusal }));";
    const { ok, refusal } = await this.run<{ ok: T; refusal?: string }>(call, command, args ?? {});
    if (refusal !== undefined) throw refusal;
    return ok;
  }

  /** Waits for the dialog that a click has opened, answers it, and tells what it said. */
  async answerDialog(answer: "accept" | "dismiss"): Promise<string> {
    const said = () => this.session().send<string>("GET", "/alert/text");
    const text = await waitFor("a dialog", () => said().catch(() => null));
    await this.session().send("POST", `/alert/${answer}`);
    return text;
  }

  async resize(width: number, height: number): Promise<void> {
    await this.session().send("POST", "/window/rect", { width, height });
    await this.until("return innerWidth === arguments[0] && innerHeight === arguments[1];", width, height);
  }

  /** Writes screenshots/<name>.png in the build folder, once the page has drawn what it holds, and answers its path. */
  async screenshot(name: string): Promise<string> {
    const folder = join(BUILD_FOLDER, "screenshots");
    const path = join(folder, `${name}.png`);
    mkdirSync(folder, { recursive: true });
    await this.run("await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));");
    writeFileSync(path, await this.session().send<string>("GET", "/screenshot"), "base64");
    return path;
  }

  /** For any other WebDriver request, such as `/actions`. */
  session(): Session {
    if (!this.#session) throw new Error("The window is not open.");
    return this.#session;
  }

  async #disconnect(): Promise<void> {
    await this.#session?.stop();
    this.#session = undefined;
  }
}
