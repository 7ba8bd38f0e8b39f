import { test as base } from "vitest";
import { PrivateHome } from "../../../sandbox/support/home";
import { makeTemporaryFolder, removeFolder } from "../../../sandbox/support/paths";
import { startWorld, type World, type WorldOptions } from "../../../sandbox/world";
import { Hub, type HubOptions } from "./hub";

export { type TarEntry, tarGz } from "../../../sandbox/support/tar";
export { waitFor } from "../../../sandbox/support/wait";
export * from "../../../sandbox/world";
export { fingerprint, updateAndRestart } from "./update";
export type { Hub, HubOptions };

interface Fixtures {
  /** The world as it is by default. */
  world: World;
  /** A hub in `world` and `home`. */
  hub: Hub;
  home: PrivateHome;
  /** One more hub in `world` and `home`. */
  startHub(options?: HubOptions): Hub;
  /** Another world, made to order, and a hub in it. The hub lives in `home` like every other. */
  start(world?: WorldOptions, hub?: HubOptions): Promise<Pick<Fixtures, "world" | "hub" | "startHub">>;
  stage: Stage;
}

/** Owns all that one test starts, and takes it down in the right order. */
class Stage {
  readonly home = new PrivateHome(makeTemporaryFolder("home"));
  readonly #worlds: World[] = [];
  readonly #hubs: Hub[] = [];

  async startWorld(options?: WorldOptions): Promise<World> {
    const world = await startWorld(options);
    this.#worlds.push(world);
    return world;
  }

  startHub(world: World, options?: HubOptions): Hub {
    const hub = new Hub(world, this.home, options);
    this.#hubs.push(hub);
    return hub;
  }

  async takeDown(): Promise<void> {
    const endings = await Promise.allSettled(this.#hubs.map((hub) => hub.finish()));
    await Promise.all(this.#worlds.map((world) => world.close()));
    removeFolder(this.home.path);
    for (const ending of endings) if (ending.status === "rejected") throw ending.reason;
  }
}

/**
 * `test` with a real hub to drive. A test fails if one of its hubs crashes, hangs at exit or upsets a sanitizer.
 *
 *     test("installs", async ({ hub, world }) => { ... });
 *     test.for(cases)("refuses $what", async ({ edit }, { start }) => { const { hub } = await start({ edit }); ... });
 */
export const test = base.extend<Fixtures>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's needs from this pattern.
  stage: async ({}, use) => {
    const stage = new Stage();
    await use(stage);
    await stage.takeDown();
  },
  home: ({ stage }, use) => use(stage.home),
  world: async ({ stage }, use) => use(await stage.startWorld()),
  hub: ({ startHub }, use) => use(startHub()),
  startHub: ({ stage, world }, use) => use((options) => stage.startHub(world, options)),
  start: ({ stage }, use) =>
    use(async (worldOptions, hubOptions) => {
      const world = await stage.startWorld(worldOptions);
      const startHub = (options?: HubOptions) => stage.startHub(world, options);
      return { world, hub: startHub(hubOptions), startHub };
    }),
});
