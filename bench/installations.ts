import { appendFileSync } from "node:fs";
import { join } from "node:path";
import { rootCertificates } from "node:tls";
import { StdioHub } from "../sandbox/driver/stdio-hub";
import { PrivateHome } from "../sandbox/support/home";
import { BUILD_FOLDER, removeFolder } from "../sandbox/support/paths";
import { startWorld, type World } from "../sandbox/world";
import { measureFlushMs } from "./disk";
import { hold, median, type Timing, timed } from "./measure";
import { peakMemoryMib } from "./peak-memory";
import { fetchWithCurl, hashWithOpenssl } from "./peers";

/** In the build folder, because the temporary folder may be memory, where a flush costs nothing. */
const SCRATCH = join(BUILD_FOLDER, "bench-installations");
const PEER_FOLDER = join(SCRATCH, "peer");
const GAME_FILES = ["game/versions", "game/libraries", "game/assets"];

type Work = (hub: StdioHub) => Promise<unknown>;

/** Runs each piece of work in a hub process of its own, all in one home. */
class HubRunner {
  readonly home = new PrivateHome(join(SCRATCH, "home"));
  readonly #growthsMib = new Map<Work, number[]>();

  constructor(private readonly world: World) {}

  /** Of the kind of work that needs the most. */
  get memoryGrowthMib(): number {
    return Math.max(...[...this.#growthsMib.values()].map(median));
  }

  async again(work: Work): Promise<number> {
    return (await this.#run(work)).ms;
  }

  async fromNothing(work: Work): Promise<number> {
    removeFolder(this.home.dataRoot);
    const { ms, growthMib } = await this.#run(work);
    console.error(`peak memory grew by ${growthMib.toFixed(1)} MiB`);
    this.#growthsMib.set(work, [...(this.#growthsMib.get(work) ?? []), growthMib]);
    return ms;
  }

  async #run(work: Work) {
    this.world.traffic.forget();
    const hub = new StdioHub({ settingsFile: this.world.settingsFile, env: this.home.env });
    try {
      // The answer shows that the process has finished starting.
      await hub.call("runtime_install_progress");
      const peakBefore = peakMemoryMib(hub);
      const ms = await timed(() => work(hub));
      return { ms, growthMib: peakMemoryMib(hub) - peakBefore };
    } finally {
      await hub.close();
    }
  }
}

export interface Installations {
  timings: Timing[];
  memoryGrowthMib: number;
  /** The cost of one flush on the disk that the installs write to, which much of a cold install waits for. */
  flushMs: number;
}

export async function measureInstallations(runs: number): Promise<Installations> {
  const world = await startWorld({ size: "real" });
  // The product loads a whole bundle of public roots, at a cost in time and memory that a single one would hide.
  appendFileSync(world.settings.sandbox.caFile, `${rootCertificates.join("\n")}\n`);
  try {
    const runner = new HubRunner(world);
    const timings = [...(await measureStandard(world, runner, runs)), ...(await measureOlvarin(world, runner, runs))];
    return { timings, memoryGrowthMib: runner.memoryGrowthMib, flushMs: measureFlushMs(SCRATCH) };
  } finally {
    await world.close();
    removeFolder(SCRATCH);
  }
}

async function measureStandard(world: World, runner: HubRunner, runs: number): Promise<Timing[]> {
  const install: Work = (hub) => hub.call("runtime_install");
  const coldInstall = await hold(runs, {
    work: "cold `runtime_install`",
    peer: "one `curl`, then `sync` and `sha1sum -c`",
    limit: 1,
    runHub: () => runner.fromNothing(install),
    runPeer: () => fetchWithCurl(world, PEER_FOLDER, []),
  });
  const launchCheck = await hold(runs, {
    work: "`runtime_launch_check`",
    peer: "`openssl dgst -sha1` over the same files",
    limit: 1.15,
    runHub: () => runner.again((hub) => hub.call("runtime_launch_check")),
    runPeer: () => hashWithOpenssl(runner.home.dataRoot, GAME_FILES),
  });
  return [launchCheck, coldInstall];
}

async function measureOlvarin(world: World, runner: HubRunner, runs: number): Promise<Timing[]> {
  const play: Work = (hub) => hub.call("runtime_play", { session: world.accounts.signIn(), managedOlvarin: true });
  const firstPlay = await hold(runs, {
    work: "first managed Play",
    peer: "`curl --parallel --parallel-max 12`, then `sync` and `sha1sum -c`",
    limit: 1,
    runHub: () => runner.fromNothing(play),
    runPeer: () => fetchWithCurl(world, PEER_FOLDER, ["--parallel", "--parallel-max", "12"]),
  });
  const laterPlay = await hold(runs, {
    work: "later managed Play",
    peer: "`openssl dgst -sha1` over the same files",
    limit: 1.5,
    runHub: () => runner.again(play),
    runPeer: () => hashWithOpenssl(join(runner.home.dataRoot, "olvarin"), [...GAME_FILES, "game/mods", "java"]),
  });
  return [firstPlay, laterPlay];
}
