// Kills the hub, or fails the call for want of space, at each rename and each flush of the three swaps. strace does it
// from outside, so the executable has no hook for it.

import { cpSync, existsSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { isDeepStrictEqual } from "node:util";
import { expect } from "vitest";
import { BUILD_FOLDER, removeFolder } from "../../sandbox/support/paths";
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
import { RELEASE_RECORD } from "./harness/install";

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

/** strace numbers the calls of each name in each thread apart, so "fsync 3" is one call only if one thread makes all. */
function callsIn(trace: string): { name: string; number: number }[] {
  const calls = [...trace.matchAll(/^(\d+) +(\w+)\(/gm)].map(([, thread, name = ""]) => ({ thread, name }));
  expect(new Set(calls.map(({ thread }) => thread)).size, "threads that rename or flush").toBe(1);
  return calls.map(({ name }, index) => ({
    name,
    number: calls.slice(0, index + 1).filter((call) => call.name === name).length,
  }));
}

function hasSanitizers(): boolean {
  return /^CORVELA_SANITIZERS:\w+=./m.test(readFileSync(join(BUILD_FOLDER, "CMakeCache.txt"), "utf8"));
}

const CASES = Object.entries(SWAPS).flatMap(([swap, prepare]) =>
  Object.entries(INJECTIONS).map(([mishap, injection]) => [swap, mishap, prepare, injection] as const),
);

test.concurrent.for(CASES)(
  "%s survives %s at each rename and flush",
  { timeout: 300_000 },
  async ([, , prepare, injection], { world, home, hub: first, startHub, skip }) => {
    skip(process.platform !== "linux", "strace is Linux's");
    skip(hasSanitizers(), "the sanitizers cannot run under strace");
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
      const wrapper = ["strace", "-f", "-o", traceFile, "-e", `trace=${RENAMES_AND_FLUSHES}`, ...straceOptions];
      const failure = await withHub({ wrapper, mayDie: killed }, work).then(
        () => undefined,
        (reason: unknown) => reason,
      );
      return { failure, trace: readFileSync(traceFile, "utf8") };
    }

    const state = async (hub: Hub, afterKill = false) => fingerprint(await inForce(hub, afterKill));

    const old = await withHub({}, state);
    const clean = await attempt();
    expect(clean.failure).toBeUndefined();
    const replaced = await withHub({}, state);
    expect(replaced).not.toEqual(old);

    for (const { name, number } of callsIn(clean.trace)) {
      const where = `at ${name} ${number}`;
      const { failure, trace } = await attempt("-e", `inject=${name}:${injection}:when=${number}`);
      expect(trace, where).toContain(killed ? "killed by SIGKILL" : "(INJECTED)");
      if (killed) expect(failure, where).toBeInstanceOf(Error);
      else if (failure !== undefined) expect(failure, where).toBe("No space left on device");

      await withHub({}, async (next) => {
        const left = await state(next, killed);
        expect(failure === undefined ? [replaced] : [old, replaced], where).toContainEqual(left);
        // A hub that has been replaced has no update left to install.
        if (work === install || isDeepStrictEqual(left, old)) await work(next);
        expect(await state(next), `after the next run, ${where}`).toEqual(replaced);
      });
    }
  },
);
