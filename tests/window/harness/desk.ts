import { type ChildProcess, spawn } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import application from "../../../config/application.json";
import { type Service, startDesktop } from "../../../sandbox/desktop";
import type { Ending } from "../../../sandbox/driver/stdio-hub";
import { type Environment, PrivateHome } from "../../../sandbox/support/home";
import { makeTemporaryFolder, removeFolder } from "../../../sandbox/support/paths";
import { NativeWindow } from "./screen";

/** Well above the 8 seconds for which a closing hub waits for its game. */
const EXIT_LIMIT_MS = 30_000;

/** A hub process with its window. */
export class Program {
  readonly ended: Promise<Ending>;
  ending: Ending | undefined;
  stderr = "";
  readonly #child: ChildProcess;

  constructor(
    executable: string,
    args: string[],
    readonly env: Environment,
  ) {
    // In a process group of its own, so that its web processes and its game can be ended with it.
    this.#child = spawn(executable, args, { env, detached: true, stdio: ["ignore", "ignore", "pipe"] });
    this.#child.stderr?.setEncoding("utf8").on("data", (text) => {
      this.stderr += text;
    });
    this.ended = new Promise((resolve, reject) => {
      this.#child.on("error", reject).on("exit", (code, signal) => {
        this.ending = { code, signal };
        resolve(this.ending);
      });
    });
    process.on("exit", this.kill);
  }

  get pid(): number | undefined {
    return this.#child.pid;
  }

  /** Waits for `condition`, and fails with the hub's own words if it ends first. */
  whileRunning<T>(condition: Promise<T>): Promise<T> {
    return Promise.race([condition, this.ended.then(() => Promise.reject(this.#endedError()))]);
  }

  window(): Promise<NativeWindow> {
    return this.whileRunning(NativeWindow.find(this.env, application.window.title));
  }

  /** Closes the window as a player would, and throws unless the hub then ends cleanly. */
  async close(): Promise<void> {
    const overdue = setTimeout(this.kill, EXIT_LIMIT_MS);
    try {
      if (!this.ending) await (await this.window()).close();
      if ((await this.ended).code !== 0) throw this.#endedError();
    } finally {
      clearTimeout(overdue);
    }
  }

  /** SIGKILL for the hub and for everything it has started. */
  readonly kill = (): void => {
    process.off("exit", this.kill);
    try {
      if (this.pid) process.kill(-this.pid, "SIGKILL");
    } catch {
      // Nothing of the group is left.
    }
  };

  #endedError(): Error {
    return new Error(`The hub ended (${this.ending?.signal ?? this.ending?.code}):\n${this.stderr}`);
  }
}

/** A player's computer: a home, a screen, a bus, a keyring, and an opener that only takes notes. */
export class Desk {
  readonly env: Environment;
  readonly downloads: string;
  readonly #desktop: Service;
  readonly #openerLog: string;
  readonly #programs: Program[] = [];

  static async start(): Promise<Desk> {
    const home = new PrivateHome(makeTemporaryFolder("desk"));
    return new Desk(home, await startDesktop(home.env));
  }

  private constructor(
    readonly home: PrivateHome,
    desktop: Service,
  ) {
    this.#desktop = desktop;
    this.downloads = join(home.path, "Downloads");
    this.#openerLog = join(home.path, "opened.log");
    writeFileSync(this.#openerLog, "");

    const tools = join(home.path, "bin");
    mkdirSync(tools);
    writeFileSync(join(tools, "xdg-open"), `#!/bin/sh\nprintf '%s\\n' "$*" >> "$HOME/opened.log"\n`, { mode: 0o755 });
    this.env = { ...desktop.env, PATH: `${tools}:${desktop.env.PATH}` };
  }

  /** Every address and path that has been handed to the desktop's opener. */
  opened(): string[] {
    return readFileSync(this.#openerLog, "utf8").split("\n").slice(0, -1);
  }

  launch(executable: string, args: string[] = [], env: Environment = {}): Program {
    const program = new Program(executable, args, { ...this.env, ...env });
    this.#programs.push(program);
    return program;
  }

  async stop(): Promise<void> {
    for (const program of this.#programs) program.kill();
    await Promise.allSettled(this.#programs.map((program) => program.ended));
    await this.#desktop.stop();
    removeFolder(this.home.path);
  }
}
