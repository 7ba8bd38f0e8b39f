import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { BUILD_FOLDER } from "../../sandbox/support/paths";
import { test } from "./harness";
import { MANAGED, playing } from "./harness/play";

// A Mac gives each thread but the main one 512 KiB of stack, where Linux gives 8 MiB. glibc sizes the stacks of new
// threads by this limit, so under it the hub's threads have no more than they would have on a Mac.
const MAC_STACKS = ["sh", "-c", 'ulimit -s 512 && exec "$0" "$@"'];

function hasThreadSanitizer(): boolean {
  return /^CORVELA_SANITIZERS:\w+=.*thread/m.test(readFileSync(join(BUILD_FOLDER, "CMakeCache.txt"), "utf8"));
}

test("installs, plays and checks for updates on a Mac's thread stacks", async ({ world, startHub, skip }) => {
  skip(hasThreadSanitizer(), "ThreadSanitizer's own frames need more stack than a Mac gives");
  const hub = startHub({ wrapper: MAC_STACKS });
  expect(await hub.call("runtime_install")).toMatchObject({ installedVersion: "1.0.0", managedJava: true });
  await hub.call("runtime_play", playing(world, MANAGED));
  await hub.gameReport();
  expect(await hub.call("check_hub_update")).toBeNull();
});
