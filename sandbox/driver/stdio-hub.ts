import { type ChildProcessWithoutNullStreams, spawn } from "node:child_process";
import { createInterface } from "node:readline";
import type { Commands } from "../../ui/src/shared/commands";
import type { Environment } from "../support/home";
import { SANDBOX_EXECUTABLE } from "../support/paths";
import { waitFor } from "../support/wait";
import { GAME_IS_RUNNING } from "../world";

export interface StdioHubOptions {
  settingsFile: string;
  env: Environment;
  executable?: string;
  /** A command to run the hub under, such as `["strace", "-f"]`. */
  wrapper?: string[];
}

export interface Ending {
  code: number | null;
  signal: NodeJS.Signals | null;
}

export interface Answer {
  id: unknown;
  ok?: unknown;
  error?: string;
}

type ResultOf<Name> = Name extends keyof Commands ? ReturnType<Commands[Name]> : unknown;

interface Waiter {
  resolve(answer: Answer): void;
  reject(error: Error): void;
}

/** `corvela-sandbox --stdio`: the hub without a window, called as the page would call it. */
export class StdioHub {
  readonly ended: Promise<Ending>;
  /** Set once `ended` has settled. */
  ending: Ending | undefined;
  stderr = "";
  /** Output lines that are no answer, or answer nothing that was asked. */
  readonly strayLines: string[] = [];

  readonly #child: ChildProcessWithoutNullStreams;
  readonly #waiters = new Map<unknown, Waiter>();
  #nextId = 1;

  constructor({ settingsFile, env, executable = SANDBOX_EXECUTABLE, wrapper = [] }: StdioHubOptions) {
    const [program, ...args] = [...wrapper, executable, "--settings", settingsFile, "--stdio"];
    // In a process group of its own, so that a game it leaves behind can still be ended.
    this.#child = spawn(program, args, { env, detached: true });
    this.#child.stdin.on("error", () => {});
    this.#child.on("error", (error) => {
      this.stderr += `${error.message}\n`;
    });
    this.#child.stderr.setEncoding("utf8").on("data", (text) => {
      this.stderr += text;
    });
    createInterface({ input: this.#child.stdout }).on("line", (line) => this.#receive(line));
    this.ended = new Promise((resolve) =>
      this.#child.on("close", (code, signal) => resolve(this.#end({ code, signal }))),
    );
  }

  /** Of the wrapper, if there is one. */
  get pid(): number | undefined {
    return this.#child.pid;
  }

  /** Rejects with the hub's error string, or with an `Error` if the hub ends first. Calls may overlap. */
  async call<Name extends keyof Commands | (string & {})>(command: Name, args?: unknown): Promise<ResultOf<Name>> {
    const id = this.#nextId++;
    const answer = await this.exchange(JSON.stringify({ id, command, args }), id);
    if (answer.error !== undefined) throw answer.error;
    return answer.ok as ResultOf<Name>;
  }

  /** Sends one line as it stands and waits for the answer with that `id`: null for a line that names none. */
  exchange(line: string | Buffer, id: unknown = null): Promise<Answer> {
    if (this.ending) return Promise.reject(this.#endedError());
    this.#child.stdin.write(Buffer.concat([Buffer.from(line), Buffer.from("\n")]));
    return new Promise((resolve, reject) => this.#waiters.set(id, { resolve, reject }));
  }

  /** Waits until the stand-in game has told how it was started, and answers its output so far. */
  gameOutput(): Promise<string> {
    return waitFor("the game's report", async () => {
      const { output, phase } = await this.call("runtime_session_status");
      if (output.includes(GAME_IS_RUNNING)) return output;
      // The end of a game can be noticed before its last words are, so only the JVM's complaint settles the matter.
      if (phase === "failed" && /^Error|Exception/m.test(output)) throw new Error(`The game failed:\n${output}`);
    });
  }

  /** Ends the input, which to the hub is its window closing. */
  close(): Promise<Ending> {
    this.#child.stdin.end();
    return this.ended;
  }

  /** SIGKILL for the hub and for everything it has started. */
  kill(): Promise<Ending> {
    try {
      if (this.pid) process.kill(-this.pid, "SIGKILL");
    } catch {
      // Nothing of the group is left.
    }
    return this.ended;
  }

  #receive(line: string): void {
    const answer = parseAnswer(line);
    const id = answer?.id ?? null;
    const waiter = this.#waiters.get(id);
    if (answer && waiter) {
      this.#waiters.delete(id);
      waiter.resolve(answer);
    } else {
      this.strayLines.push(line);
    }
  }

  #end(ending: Ending): Ending {
    this.ending = ending;
    for (const { reject } of this.#waiters.values()) reject(this.#endedError());
    return ending;
  }

  #endedError(): Error {
    return new Error(`The hub ended without an answer (${this.ending?.signal ?? this.ending?.code}).\n${this.stderr}`);
  }
}

function parseAnswer(line: string): Answer | undefined {
  try {
    return JSON.parse(line);
  } catch {
    return undefined;
  }
}
