import { mkdirSync } from "node:fs";
import { join } from "node:path";
import application from "../../config/application.json";

export type Environment = Record<string, string>;

/** What a private process still takes over: how to find programs and libraries, and how sanitizers report. */
const INHERITED = /^(PATH|TMPDIR|LD_LIBRARY_PATH|(A|UB|T|L)SAN_\w+)$/;

/** A home folder for the hub that has nothing in common with the user's. */
export class PrivateHome {
  /** Names no display, bus or proxy. */
  readonly env: Environment;
  /** The hub's application data folder. */
  readonly appData: string;
  readonly dataRoot: string;

  constructor(readonly path: string) {
    const folders = {
      XDG_DATA_HOME: join(path, ".local/share"),
      XDG_CONFIG_HOME: join(path, ".config"),
      XDG_CACHE_HOME: join(path, ".cache"),
      XDG_RUNTIME_DIR: join(path, ".run"),
    };
    for (const folder of Object.values(folders)) mkdirSync(folder, { recursive: true, mode: 0o700 });
    this.env = { ...inherited(INHERITED), ...folders, HOME: path, LANG: "C.UTF-8" };

    const base = process.platform === "darwin" ? join(path, "Library/Application Support") : folders.XDG_DATA_HOME;
    this.appData = join(base, application.identifier);
    this.dataRoot = join(this.appData, "corvela-runtime");
  }
}

/** This process's environment variables whose names fit. */
export function inherited(names: RegExp): Environment {
  return Object.fromEntries(Object.entries(process.env).filter(([name]) => names.test(name))) as Environment;
}
