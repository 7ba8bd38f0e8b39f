import { join } from "node:path";
import { expect } from "vitest";
import { fingerprint } from "../hub/harness/update";
import { fault, NEWER_VERSION, test } from "./harness";

test("the banner tells of a damaged update, then installs the sound one and restarts", async ({
  open,
  world,
  home,
}) => {
  const { bundle, executable } = await world.updates.installRunningVersion(join(home.path, "Applications"));
  const before = fingerprint(bundle);
  const update = await world.updates.publish();
  const app = await open({ executable });
  const banner = app.find("aside", "Corvela Hub update available");
  const button = banner.byRole("button", "Update and restart Hub");
  expect(await banner.find("strong").text()).toBe(NEWER_VERSION);
  // The page keeps clear of the banner, down to the window's smallest size: it covers none of its controls.
  await app.resize(780, 650);
  const clearance =
    "const c = document.querySelector('.update-banner').getBoundingClientRect().top - document.querySelector('.footer').getBoundingClientRect().bottom; return c >= 20 ? c : null;";
  expect(await app.until(clearance)).toBeGreaterThanOrEqual(20);

  world.traffic.misbehave(update.url, fault.corrupt(), 1);
  await button.click();
  const complaint = await banner.byRole("alert", "Could not").text();
  expect(complaint).toBe("Could not update Corvela Hub. The update does not match its signature.");
  expect(fingerprint(bundle)).toEqual(before);

  // The download waits, so that the click is answered before its window goes.
  const download = world.traffic.misbehave(update.url, fault.hold());
  await button.click();
  await banner.byRole("button", "Updating…").appears();
  await app.followRestart(async () => download.end());

  expect(fingerprint(bundle)).toEqual(fingerprint(update.bundle));
  expect(await app.invoke("check_hub_update")).toBeNull();
  await app.find("nav").appears(); // still signed in
  expect(await banner.count()).toBe(0);
});
