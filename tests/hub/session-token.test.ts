import { readdirSync } from "node:fs";
import { beforeEach, describe, expect } from "vitest";
import { startBus, startDesktop, startKeyring } from "../../sandbox/desktop";
import type { Environment } from "../../sandbox/support/home";
import { test as base } from "./harness";
import { KeyringItem } from "./harness/keyring";

const TOKEN = "0123456789abcdef".repeat(4);
const OTHER_TOKEN = "f".repeat(64);
const STORE_FAILURE = "The system credential store is unavailable.";

const TSAN_OPTIONS = `${process.env.TSAN_OPTIONS ?? ""} suppressions="${import.meta.dirname}/harness/glib.tsan"`;

const test = base.extend<{ env: Environment; item: KeyringItem }>({
  env: async ({ home }, use) => {
    const desktop = await startDesktop(home.env, [startBus, startKeyring]);
    await use({ ...desktop.env, TSAN_OPTIONS });
    await desktop.stop();
  },
  item: ({ env, world }, use) => use(new KeyringItem(env, world.coreApiOrigin)),
});

describe("the hub session token", () => {
  beforeEach(({ skip }) => skip(process.platform === "darwin", "a Mac would use the user's own Keychain"));

  test("is saved, replaced, found by the next start, and cleared", async ({ startHub, env, item }) => {
    const hub = startHub({ env });
    expect(await hub.call("load_hub_session")).toBeNull();
    expect(await hub.call("save_hub_session", { token: OTHER_TOKEN })).toBeNull();
    await hub.call("save_hub_session", { token: TOKEN });
    expect(await item.read()).toBe(TOKEN);
    expect(await startHub({ env }).call("load_hub_session")).toBe(TOKEN);

    for (const args of [{ token: null }, {}]) {
      expect(await hub.call("save_hub_session", args)).toBeNull();
      expect(await item.read()).toBeNull();
    }
  });

  test("is forgotten only by whoever knows it", async ({ startHub, env, item }) => {
    const hub = startHub({ env });
    expect(await hub.call("forget_hub_session", { token: TOKEN })).toBeNull();
    await item.write(TOKEN);
    expect(await hub.call("forget_hub_session", { token: OTHER_TOKEN })).toBeNull();
    expect(await item.read()).toBe(TOKEN);
    await hub.call("forget_hub_session", { token: TOKEN });
    expect(await item.read()).toBeNull();
  });

  test("outlives a forget of the old one that runs beside its save", async ({ startHub, env }) => {
    const hub = startHub({ env });
    for (let round = 0; round < 10; round++) {
      await hub.call("save_hub_session", { token: OTHER_TOKEN });
      await Promise.all([
        hub.call("forget_hub_session", { token: OTHER_TOKEN }),
        hub.call("save_hub_session", { token: TOKEN }),
      ]);
      expect(await hub.call("load_hub_session")).toBe(TOKEN);
    }
  });

  test("has one form, and nothing of another is written, returned or repaired", async ({ startHub, env, item }) => {
    const hub = startHub({ env });
    await item.write(TOKEN.toUpperCase());
    for (const token of [TOKEN.toUpperCase(), TOKEN.slice(1), `${TOKEN}0`, "g".repeat(64), ""]) {
      expect(await hub.failure("save_hub_session", { token })).toBe("Invalid Hub session.");
      expect(await hub.failure("forget_hub_session", { token })).toBe("Invalid Hub session.");
    }
    expect(await hub.call("load_hub_session")).toBeNull();
    expect(await item.read()).toBe(TOKEN.toUpperCase());
  });

  test("is kept apart for each origin", async ({ startHub, start, env }) => {
    const first = startHub({ env });
    const { hub: second } = await start({}, { env });
    await first.call("save_hub_session", { token: TOKEN });
    expect(await second.call("load_hub_session")).toBeNull();
    await second.call("save_hub_session", { token: OTHER_TOKEN });
    await second.call("save_hub_session", { token: null });
    expect(await first.call("load_hub_session")).toBe(TOKEN);
  });

  test("is not taken for missing while the keyring stays locked", async ({ startHub, env, item }) => {
    await item.write(TOKEN);
    await item.lockKeyring();
    const hub = startHub({ env });
    expect(await hub.failure("load_hub_session")).toBe(STORE_FAILURE);
    expect(await hub.failure("save_hub_session", { token: null })).toBe(STORE_FAILURE);
    expect(await hub.failure("save_hub_session", { token: OTHER_TOKEN })).toBe(STORE_FAILURE);
  });

  test("goes nowhere else when there is no credential store", async ({ hub, home }) => {
    for (const command of ["load_hub_session", "save_hub_session", "forget_hub_session"])
      expect(await hub.failure(command, { token: TOKEN })).toBe(STORE_FAILURE);
    const entries = readdirSync(home.path, { recursive: true, withFileTypes: true });
    expect(entries.filter((entry) => entry.isFile())).toEqual([]);
  });
});
