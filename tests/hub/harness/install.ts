import { existsSync, readdirSync, readFileSync } from "node:fs";
import { expect } from "vitest";
import type { Pack } from "../../../sandbox/world/game/packs";
import type { Hub } from "./hub";

export const RELEASE_RECORD = "/api/v1/game/release";

/** The mods folder holds this pack, its receipt and nothing else. */
export function expectMods(hub: Hub, { version, mods }: Pack): void {
  const receipt = ".corvela-receipt.json";
  expect(readdirSync(hub.path("game/mods")).sort()).toEqual([receipt, ...mods.map((each) => each.filename)].sort());
  for (const { filename, body } of mods) expect(holds(hub.path("game/mods", filename), body), filename).toBe(true);
  expect(JSON.parse(readFileSync(hub.path("game/mods", receipt), "utf8")).version).toBe(version);
}

export function holds(path: string, body: Buffer): boolean {
  return existsSync(path) && readFileSync(path).equals(body);
}

/** The temporary files and folders below the data root, none of which may outlast its command or the next install. */
export function leftovers(hub: Hub): string[] {
  const temporary = /\.corvela-(part|meta|modpack)-|\.extract-|(^|\/)\.[^/]*\.tmp$/;
  return readdirSync(hub.path(), { recursive: true, encoding: "utf8" }).filter((name) => temporary.test(name));
}

/** The error of an install that has to fail, and to leave nothing half done. */
export async function failedInstall(hub: Hub): Promise<string> {
  const message = await hub.failure("runtime_install");
  expect(leftovers(hub), message).toEqual([]);
  expect(await hub.call("runtime_install_progress")).toMatchObject({
    phase: "Instalace přerušena",
    current: 0,
    total: 0,
  });
  return message;
}
