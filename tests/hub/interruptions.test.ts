// Kills the hub, or fails the call for want of space, at each rename and each flush of the three swaps and of a cold
// install. strace does it from outside, so the executable has no hook for it.

import { cpSync, existsSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { isDeepStrictEqual } from "node:util";
import { expect } from "vitest";
import { removeFolder } from "../../sandbox/support/paths";
import {
  fault,
  fingerprint,
  type Hub,
  type HubOptions,
  mod,
  tarGz,
  test,
  updateAndRestart,
  type World,
} from "./harness";
import { holds, leftovers, RELEASE_RECORD } from "./harness/install";
import { whyNoStrace } from "./harness/strace";

/** One swap of an old thing for a new one, ready to be run. */
interface Swap {
  /** Holds all that the work changes. It is put back before each attempt. */
  folder: string;
  hubOptions?: HubOptions;
  work(hub: Hub): Promise<unknown>;
  /** The folder in force once a fresh `hub` has had its chance to recover. */
  inForce(hub: Hub, killed: boolean): Promise<string>;
}

type Prepare = (world: World, hub: Hub) => Promise<Swap>;

const install = (hub: Hub) => hub.call("runtime_install");

const SWAPS: Record<string, Prepare> = {
  async "a pack update"(world, first) {
    await install(first);
    world.packs.publishStandard("1.1.0", [mod("lanterns-1.2.0.jar"), mod("new.jar")]);
    return {
      folder: first.path(),
      work: install,
      async inForce(hub) {
        // An install recovers first of all, so one that gets no further shows the recovery's work alone.
        world.traffic.misbehave(RELEASE_RECORD, fault.status(503), 1);
        expect(await hub.failure("runtime_install")).toContain("503");
        return hub.path("game/mods");
      },
    };
  },

  async "a Java swap"({ temurin }, first) {
    await install(first);
    temurin.publish(tarGz([...temurin.entries(), { path: `${temurin.topFolder}/news`, body: "a newer Java" }]));
    rmSync(first.path("installed-release.json"));
    return {
      folder: first.path(),
      work: install,
      async inForce(hub, killed) {
        if (!killed || existsSync(hub.path("java/temurin-21"))) return hub.path("java/temurin-21");
        // Between the two renames the old runtime is set aside, and the game counts as not installed.
        expect((await hub.call("runtime_status")).installedVersion).toBeNull();
        return hub.path("java", ...readdirSync(hub.path("java")), "previous-java");
      },
    };
  },

  async "a self-update"({ updates }, first) {
    const folder = join(first.home.path, "Applications");
    const { bundle, executable } = await updates.installRunningVersion(folder);
    await updates.publish();
    return {
      folder,
      hubOptions: { executable },
      work: updateAndRestart,
      async inForce(hub) {
        await hub.call("runtime_install_progress"); // the bundle starts
        return bundle;
      },
    };
  },
};

const INJECTIONS = { "a kill": "signal=KILL", "a full disk": "error=ENOSPC" };
const RENAMES_AND_FLUSHES = "/^(rename(at2?)?|f(data)?sync)$";
const FLUSHES = /^f(data)?sync$/;
/** Files that are written under these names and then renamed to their own. */
const TEMPORARY_FILE = /\/(\.corvela-(part|meta)-[^/]*|\.[^/]*\.tmp)$/;

interface Call {
  thread: string;
  name: string;
  /** The paths that it names, or those of its descriptors. */
  paths: string[];
  succeeded: boolean;
  injected: boolean;
  /** The lines of the trace at which it began and returned: another thread's call may come between. */
  began: number;
  returned: number;
}

/** The calls of a trace made with -f and -y, each once, with a call that another thread interrupted made whole. */
function callsIn(trace: string): Call[] {
  const calls: Call[] = [];
  const unfinished = new Map<string, Call>();
  for (const [at, line] of trace.split("\n").entries()) {
    const resumed = /^(\d+) +<\.\.\. \w+ resumed>.*= (-?\d+)/.exec(line);
    if (resumed) {
      const [, thread = "", result] = resumed;
      const call = unfinished.get(thread);
      if (call) Object.assign(call, { succeeded: result === "0", injected: line.includes("(INJECTED)"), returned: at });
      unfinished.delete(thread);
      continue;
    }
    const started = /^(\d+) +(\w+)\((.*)$/.exec(line);
    if (!started) continue;
    const [, thread = "", name = "", rest = ""] = started;
    // A rename's paths are quoted; a flush's file is shown by its descriptor.
    const quoted = [...rest.matchAll(/"([^"]*)"/g)].map(([, path = ""]) => path);
    const paths = quoted.length > 0 ? quoted : [...rest.matchAll(/<(\/[^>]*)>/g)].map(([, path = ""]) => path);
    const [succeeded, injected] = [/ = 0$/.test(rest), rest.includes("(INJECTED)")];
    const call = { thread, name, paths, succeeded, injected, began: at, returned: at };
    calls.push(call);
    if (rest.endsWith("<unfinished ...>")) unfinished.set(thread, call);
  }
  return calls;
}

/**
 * The calls at which a fault can be placed. strace counts the calls of each name in each thread apart, so "fsync 3"
 * is the third in every thread. The hub hands each flush to a thread by its place in line, so the same calls come in
 * the same threads every time.
 */
function faultPoints(trace: string): { name: string; number: number }[] {
  const counts = new Map<string, number>();
  const points = new Map<string, { name: string; number: number }>();
  for (const { thread, name } of callsIn(trace)) {
    const number = (counts.get(`${thread} ${name}`) ?? 0) + 1;
    counts.set(`${thread} ${name}`, number);
    points.set(`${name} ${number}`, { name, number });
  }
  return [...points.values()];
}

/**
 * The temporary files that took their final names without their bytes having been flushed first. A flush counts
 * from where it returned, since a rename that runs while the flush is still under way comes too early.
 */
function renamedUnflushed(trace: string): string[] {
  const calls = callsIn(trace).filter(({ succeeded }) => succeeded);
  const flushedBy = new Map<string, number>();
  for (const { name, paths, returned } of calls)
    if (FLUSHES.test(name))
      flushedBy.set(paths[0] ?? "", Math.min(returned, flushedBy.get(paths[0] ?? "") ?? returned));
  return calls
    .filter(({ name, paths: [from = ""] }) => name.startsWith("rename") && TEMPORARY_FILE.test(from))
    .filter(({ paths: [from = ""], began }) => !((flushedBy.get(from) ?? Number.POSITIVE_INFINITY) < began))
    .map(({ paths: [from = ""] }) => from);
}

/** When a temporary file was made, which is the order in which the install hands its files over. */
function stampOf(path: string): bigint | undefined {
  const stamp = /\.corvela-(?:part|meta)-\d+-(\d+)$/.exec(path)?.[1];
  return stamp === undefined ? undefined : BigInt(stamp);
}

/**
 * The files that were renamed although a file handed over before them had failed. A file that was handed over
 * earlier may still take its name after that failure.
 */
function renamedAfterAFailure(trace: string): string[] {
  const calls = callsIn(trace);
  const failedAt = calls.findIndex(({ injected }) => injected);
  if (failedAt === -1) return [];
  const failedStamp = stampOf(calls[failedAt]?.paths[0] ?? "");
  return calls
    .slice(failedAt + 1)
    .filter(({ name, succeeded }) => name.startsWith("rename") && succeeded)
    .map(({ paths: [from = ""] }) => from)
    .filter((from) => {
      const stamp = stampOf(from);
      return stamp === undefined || failedStamp === undefined || stamp > failedStamp;
    });
}

/** Runs the hub under strace, and answers the hub's error string (an `Error` if it died) and the trace. */
async function underStrace(
  startHub: (options: HubOptions) => Hub,
  traceFile: string,
  work: (hub: Hub) => Promise<unknown>,
  { killed = false, hubOptions = {}, straceOptions = [] as string[] } = {},
) {
  const wrapper = ["strace", "-f", "-y", "-o", traceFile, "-e", `trace=${RENAMES_AND_FLUSHES}`, ...straceOptions];
  const hub = startHub({ ...hubOptions, wrapper, mayDie: killed });
  const failure = await work(hub)
    .then(
      () => undefined,
      (reason: unknown) => reason,
    )
    .finally(() => hub.close());
  return { failure, trace: readFileSync(traceFile, "utf8") };
}

const CASES = Object.entries(SWAPS).flatMap(([swap, prepare]) =>
  Object.entries(INJECTIONS).map(([mishap, injection]) => [swap, mishap, prepare, injection] as const),
);

test.concurrent.for(CASES)(
  "%s survives %s at each rename and flush",
  { timeout: 300_000 },
  async ([, , prepare, injection], { world, home, hub: first, startHub, skip }) => {
    const noStrace = whyNoStrace();
    skip(noStrace !== undefined, noStrace);
    const killed = injection === INJECTIONS["a kill"];
    const { folder, hubOptions, work, inForce } = await prepare(world, first);
    const [traceFile, original] = [join(home.path, "trace"), join(home.path, "original")];
    cpSync(folder, original, { recursive: true, verbatimSymlinks: true });

    async function withHub<T>(options: HubOptions, use: (hub: Hub) => Promise<T>): Promise<T> {
      const hub = startHub({ ...hubOptions, ...options });
      return use(hub).finally(() => hub.close());
    }

    /** Runs the work from the original state. `failure` is the hub's error string, or an `Error` if it died. */
    async function attempt(...straceOptions: string[]) {
      removeFolder(folder);
      cpSync(original, folder, { recursive: true, verbatimSymlinks: true });
      return underStrace(startHub, traceFile, work, { killed, hubOptions, straceOptions });
    }

    const state = async (hub: Hub, afterKill = false) => fingerprint(await inForce(hub, afterKill));

    const old = await withHub({}, state);
    const clean = await attempt();
    expect(clean.failure).toBeUndefined();
    const replaced = await withHub({}, state);
    expect(replaced).not.toEqual(old);

    expect(renamedUnflushed(clean.trace)).toEqual([]);

    for (const { name, number } of faultPoints(clean.trace)) {
      const where = `at ${name} ${number}`;
      const { failure, trace } = await attempt("-e", `inject=${name}:${injection}:when=${number}`);
      expect(trace, where).toContain(killed ? "killed by SIGKILL" : "(INJECTED)");
      expect(renamedUnflushed(trace), where).toEqual([]);
      if (killed) expect(failure, where).toBeInstanceOf(Error);
      else if (failure !== undefined) expect(failure, where).toBe("No space left on device");

      await withHub({}, async (next) => {
        const left = await state(next, killed);
        expect(failure === undefined ? [replaced] : [old, replaced], where).toContainEqual(left);
        // A hub that has been replaced has no update left to install.
        if (work === install || isDeepStrictEqual(left, old)) await work(next);
        expect(await state(next), `after the next run, ${where}`).toEqual(replaced);
        if (work === install) expect(leftovers(next), `after the next run, ${where}`).toEqual([]);
      });
    }
  },
);

/** What a first install leaves in force: the game, its Java and its record. */
function installation(hub: Hub) {
  const record = hub.path("installed-release.json");
  return {
    game: fingerprint(hub.path("game")),
    java: fingerprint(hub.path("java/temurin-21")),
    record: existsSync(record) && readFileSync(record, "utf8"),
  };
}

test.concurrent.for(Object.entries(INJECTIONS))(
  "a cold install survives %s at each rename and flush",
  { timeout: 300_000 },
  async ([, injection], { world, home, startHub, skip }) => {
    const noStrace = whyNoStrace();
    skip(noStrace !== undefined, noStrace);
    const killed = injection === INJECTIONS["a kill"];
    const traceFile = join(home.path, "trace");
    const freshStart = () => removeFolder(home.dataRoot);
    const { files, fabric } = world.standard;
    const gameFiles = files.filter(({ path }) => !/natives-(linux|windows)/.test(path) && path !== fabric.profile.path);
    const inGame = (path: string) => join(home.dataRoot, "game", path);

    const clean = await underStrace(startHub, traceFile, install);
    expect(clean.failure).toBeUndefined();
    expect(renamedUnflushed(clean.trace)).toEqual([]);
    // Each file is flushed in order; only the three commits wait for the medium: the Java, the record and the pack.
    // Each is flushed before its rename, and the folder that holds its new name after it.
    const calls = callsIn(clean.trace);
    const full = calls
      .filter(({ name }) => name === "fsync")
      .map(({ paths: [path = ""] }) => path.slice(home.dataRoot.length));
    expect(full).toEqual([
      expect.stringMatching(/^\/java\/\.extract-[^/]+\/[^/]+\/\.corvela-sha256$/),
      "/java",
      expect.stringMatching(/^\/\.corvela-meta-[^/]+$/),
      "",
      expect.stringMatching(/^\/game\/\.corvela-modpack-transaction\/ready\/\.corvela-meta-[^/]+$/),
      "/game/.corvela-modpack-transaction/ready",
      "/game",
    ]);
    expect(calls.filter(({ name }) => name === "fdatasync").length).toBeGreaterThan(gameFiles.length);
    // No launch hashes the Java runtime whole, so the names in each of its folders are flushed before its checksum.
    const java = join(home.dataRoot, "java/temurin-21");
    const javaFolders = readdirSync(java, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isDirectory())
      .map((entry) => join(entry.parentPath, entry.name).slice(java.length));
    const flushed = calls
      .filter(({ name }) => name === "fdatasync")
      .map(({ paths: [path = ""] }) => path.slice(home.dataRoot.length).replace(/^\/java\/\.extract-[^/]+\/[^/]+/, ""));
    expect(["", ...javaFolders].filter((folder) => !flushed.includes(folder))).toEqual([]);
    expect(faultPoints(clean.trace).length, "places for a fault").toBeGreaterThan(30);
    const installed = installation(startHub({}));

    for (const { name, number } of faultPoints(clean.trace)) {
      const where = `at ${name} ${number}`;
      freshStart();
      const straceOptions = ["-e", `inject=${name}:${injection}:when=${number}`];
      const { failure, trace } = await underStrace(startHub, traceFile, install, { killed, straceOptions });
      expect(trace, where).toContain(killed ? "killed by SIGKILL" : "(INJECTED)");
      if (killed) expect(failure, where).toBeInstanceOf(Error);
      else expect(failure, where).toBe("No space left on device");
      expect(renamedUnflushed(trace), where).toEqual([]);
      expect(renamedAfterAFailure(trace), where).toEqual([]);
      // A file under its own name is whole, and the record stands only beside the whole game.
      const torn = gameFiles.filter(({ path, body }) => existsSync(inGame(path)) && !holds(inGame(path), body));
      expect(
        torn.map(({ path }) => path),
        where,
      ).toEqual([]);
      if (existsSync(join(home.dataRoot, "installed-release.json")))
        expect(gameFiles.filter(({ path }) => !existsSync(inGame(path))).length, where).toBe(0);

      const next = startHub({});
      try {
        await install(next);
        expect(installation(next), `after the next install, ${where}`).toEqual(installed);
        expect(leftovers(next), `after the next install, ${where}`).toEqual([]);
      } finally {
        await next.close();
      }
    }
  },
);
