import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { type Hub, STANDARD, type World } from ".";

export const MANAGED = { managedOlvarin: true };
export const LAUNCHER_PROFILE = { installedProfile: true };

/** The arguments of `runtime_play` for a player who has signed in. Without switches it is the standard installation. */
export function playing(world: World, switches = {}) {
  return { session: world.accounts.signIn(), ...switches };
}

/** Installs the standard game, and moves the server to its version. */
export async function installStandard(hub: Hub, world: World): Promise<void> {
  world.server.minecraftVersion = STANDARD.minecraft;
  await hub.call("runtime_install");
}

/** A start gets as far as the release record only while the busy flag and the runtime lock are both free. */
export async function expectAllFree(hub: Hub, world: World): Promise<void> {
  const release = world.traffic.misbehave("/api/v1/game/release", () => ({ status: 503 }));
  expect(await hub.failure("runtime_play", playing(world, MANAGED))).toBe("Herní vydání nelze ověřit.");
  release.end();
}

/** Every file below a folder, with its bytes and the time of its last change. */
export function filesBelow(folder: string) {
  return readdirSync(folder, { recursive: true, encoding: "utf8" }).flatMap((name) => {
    const status = statSync(join(folder, name));
    return status.isFile()
      ? [{ name, changedMs: status.ctimeMs, text: readFileSync(join(folder, name), "latin1") }]
      : [];
  });
}

export function permissions(path: string): number {
  return statSync(path).mode & 0o777;
}

/** A zombie still counts. */
export function processExists(pid: number | null): boolean {
  if (pid === null) throw new Error("The session names no process.");
  try {
    return process.kill(pid, 0);
  } catch {
    return false;
  }
}
