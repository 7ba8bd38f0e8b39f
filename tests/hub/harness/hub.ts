import { join } from "node:path";
import { StdioHub, type StdioHubOptions } from "../../../sandbox/driver/stdio-hub";
import type { Environment, PrivateHome } from "../../../sandbox/support/home";
import { waitFor } from "../../../sandbox/support/wait";
import { readGameReport, type World } from "../../../sandbox/world";

export interface HubOptions extends Partial<Omit<StdioHubOptions, "env">> {
  /** Added to the private home's variables. */
  env?: Environment;
  /** The test has the hub killed, or expects it to refuse to start, and judges its end itself. */
  mayDie?: boolean;
}

const SANITIZER_REPORT = /(ERROR|WARNING|FATAL|SUMMARY): \w+Sanitizer|: runtime error: /;
/** Well above the 8 seconds for which a closing hub waits for its game. */
const EXIT_LIMIT_MS = 30_000;

/** A hub under test, in a private home and a stand-in world. */
export class Hub extends StdioHub {
  readonly home: PrivateHome;
  #mayDie: boolean;

  constructor(world: World, home: PrivateHome, { env, mayDie = false, ...options }: HubOptions = {}) {
    super({ settingsFile: world.settingsFile, ...options, env: { ...home.env, ...env } });
    this.home = home;
    this.#mayDie = mayDie;
  }

  /** A path below the data root. */
  path(...parts: string[]): string {
    return join(this.home.dataRoot, ...parts);
  }

  /** The error string of a call that has to fail. */
  async failure(command: string, args?: unknown): Promise<string> {
    try {
      await this.call(command, args);
    } catch (error) {
      if (typeof error === "string") return error;
      throw error;
    }
    throw new Error(`${command} succeeded, but had to fail.`);
  }

  /** Waits until the stand-in game has told how it was started. */
  async gameReport() {
    return readGameReport(await this.gameOutput());
  }

  /** Waits until no session runs, and answers the last one's view. */
  sessionEnd() {
    return waitFor("the end of the session", async () => {
      const view = await this.call("runtime_session_status");
      return view.phase !== "running" && view;
    });
  }

  override kill() {
    this.#mayDie = true;
    return super.kill();
  }

  /** Closes the hub, ends whatever it leaves behind, and throws unless it has behaved from start to end. */
  async finish(): Promise<void> {
    const overdue = setTimeout(() => super.kill(), EXIT_LIMIT_MS);
    const { code, signal } = await this.close();
    clearTimeout(overdue);
    await super.kill();

    if (SANITIZER_REPORT.test(this.stderr)) throw new Error(`A sanitizer found fault with the hub:\n${this.stderr}`);
    if (this.#mayDie) return;
    if (code !== 0) throw new Error(`The hub did not end cleanly (${signal ?? code}):\n${this.stderr}`);
    if (this.strayLines.length > 0) throw new Error(`The hub wrote unasked:\n${this.strayLines.join("\n")}`);
  }
}
