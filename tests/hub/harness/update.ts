import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { waitFor } from "../../../sandbox/support/wait";
import { digest, NEWER_VERSION } from "../../../sandbox/world";
import type { Hub } from "./hub";

/** A call that reaches the old process as it ends is never answered, so the next one does not wait for it. */
const PATIENCE_MS = 500;

/** Every entry below `folder` with its mode and content, to compare one bundle with another. */
export function fingerprint(folder: string): Record<string, string> {
  const entries = readdirSync(folder, { recursive: true, encoding: "utf8" }).map((name) => {
    const status = statSync(join(folder, name));
    const content = status.isFile() ? digest("sha256", readFileSync(join(folder, name))) : "folder";
    return [name, `${status.mode.toString(8)} ${content}`];
  });
  return Object.fromEntries(entries);
}

/** Installs the published update, and waits until a hub that finds nothing newer answers on the same streams. */
export async function updateAndRestart(hub: Hub): Promise<void> {
  const answered = hub.call("install_hub_update", { expectedVersion: NEWER_VERSION }).then(() => {
    throw new Error("The update was answered, though the hub should have restarted.");
  });
  let upToDate = false;
  await waitFor("the restart", async () => {
    const check = hub.call("check_hub_update").then((version) => {
      upToDate ||= version === null;
    });
    await Promise.race([answered, check, sleep(PATIENCE_MS)]);
    return upToDate;
  });
}
