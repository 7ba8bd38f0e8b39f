import { test as base, expect } from "vitest";
import type { PrivateHome } from "../../../sandbox/support/home";
import { startWorld, type World, type WorldOptions } from "../../../sandbox/world";
import { KeyringItem } from "../../hub/harness/keyring";
import { App, type AppOptions } from "./app";
import { Desk } from "./desk";

export { waitFor } from "../../../sandbox/support/wait";
export * from "../../../sandbox/world";
export { KEYS, type Locator } from "./locator";
export { type Look, walkEveryScreen } from "./tour";
export type { App, Desk };

interface OpenOptions extends AppOptions {
  /** The keyring holds a session of the world's player. True unless given. */
  signedIn?: boolean;
  /** In place of the `world` fixture; see `makeWorld`. */
  world?: World;
}

interface Fixtures {
  /** The world as it is by default. */
  world: World;
  /** Another world, made to order. */
  makeWorld(options?: WorldOptions): Promise<World>;
  desk: Desk;
  home: PrivateHome;
  /** The stored token of `world`. */
  keyring: KeyringItem;
  /** Opens the window, once the test has arranged the world and the home. */
  open(options?: OpenOptions): Promise<App>;
  /** The window, opened with the player signed in. */
  app: App;
}

/**
 * `test` with the hub's real window, on a desktop and in a world of the test's own. A test fails if its hub crashes
 * or does not end when the window is closed.
 *
 *     test("opens the news", async ({ app }) => {
 *       await app.byRole("button", "News").click();
 *       expect(await app.find("article h2").text()).toBe("...");
 *     });
 */
export const test = base.extend<Fixtures>({
  // biome-ignore lint/correctness/noEmptyPattern: Vitest reads a fixture's needs from this pattern.
  makeWorld: async ({}, use) => {
    const worlds: World[] = [];
    await use(async (options) => {
      const world = await startWorld(options);
      worlds.push(world);
      return world;
    });
    await Promise.all(worlds.map((world) => world.close()));
  },
  // biome-ignore lint/correctness/noEmptyPattern: as above.
  desk: async ({}, use) => {
    const desk = await Desk.start();
    await use(desk);
    await desk.stop();
  },
  world: async ({ makeWorld }, use) => use(await makeWorld()),
  home: ({ desk }, use) => use(desk.home),
  keyring: ({ desk, world }, use) => use(new KeyringItem(desk.env, world.coreApiOrigin)),
  open: async ({ desk, world: defaultWorld }, use) => {
    const apps: App[] = [];
    await use(async ({ signedIn = true, world = defaultWorld, ...options } = {}) => {
      if (signedIn) await new KeyringItem(desk.env, world.coreApiOrigin).write(world.accounts.signIn());
      const app = new App(desk, world, options);
      apps.push(app);
      await app.open();
      return app;
    });
    // Thrown from here, a complaint would keep the desk and the worlds from being taken down.
    const endings = await Promise.allSettled(apps.map((app) => app.close()));
    for (const ending of endings) if (ending.status === "rejected") expect.soft(ending.reason).toBeUndefined();
  },
  app: async ({ open }, use) => use(await open()),
});
