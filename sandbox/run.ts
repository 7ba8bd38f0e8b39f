import { setTimeout as sleep } from "node:timers/promises";
import { playInTerminal } from "./run/terminal";
import { hasDisplay, openWindow } from "./run/window";
import { runMain } from "./support/main";
import { HOSTS, startWorld, type World } from "./world";

/** Where a development build expects its Core API, so that the page can be opened in a browser too. */
const CORE_API_PORT = 3000;
const VENDOR_DELAY_MS = 150;

/** The small game would arrive in a blink, leaving no progress to look at. */
function slowDownVendors({ traffic }: World): void {
  for (const host of Object.values(HOSTS))
    traffic.misbehave({ host }, ({ honest }) => sleep(VENDOR_DELAY_MS).then(honest));
}

await runMain(async () => {
  const world = await startWorld({ port: CORE_API_PORT });
  try {
    slowDownVendors(world);
    console.log(`The stand-in world is up, with its Core API at ${world.coreApiOrigin}.`);
    await (hasDisplay() ? openWindow(world) : playInTerminal(world));
  } finally {
    await world.close();
  }
});
