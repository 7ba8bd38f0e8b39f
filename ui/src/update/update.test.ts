import { screen } from "@testing-library/preact";
import { h } from "preact";
import { expect, test } from "vitest";
import { advance, alerts, button, fakeBridge, never, press, show } from "../testing";
import { UpdateBanner } from "./UpdateBanner";

const INSTALL = "Update and restart Hub";
const announced = () => screen.queryByRole("status")?.textContent;

async function announce(version: string) {
  const bridge = fakeBridge({ check_hub_update: () => version });
  await show(h(UpdateBanner, {}));
  return bridge;
}

test("follows the checks, of which a failed one changes nothing", async () => {
  const { handlers } = await announce("0.2.0");
  handlers.check_hub_update = () => Promise.reject("offline");
  await advance(900_000);
  handlers.check_hub_update = () => null;
  await advance(899_999);
  expect(announced()).toBe("Corvela Hub update available 0.2.0");
  await advance(1);
  expect(announced()).toBeUndefined();
});

test.each([
  ["runtime_busy", "Close Minecraft before updating Corvela Hub."],
  ["runtime_busy today", "Could not update Corvela Hub. runtime_busy today"],
])("the failure %s leaves the button usable", async (error, text) => {
  const { handlers } = await announce("0.2.0");
  handlers.install_hub_update = () => Promise.reject(error);
  await press(INSTALL);
  expect(alerts()).toEqual([text]);
  expect(button(INSTALL).disabled).toBe(false);
});

test("a changed update is announced, and installed by the next press", async () => {
  const { handlers, seen } = await announce("0.2.0");
  handlers.check_hub_update = () => "0.3.0";
  handlers.install_hub_update = () => Promise.reject("update_changed");
  await press(INSTALL);
  expect(alerts()).toEqual(["The available Hub update changed. Try again."]);

  handlers.install_hub_update = never;
  await press(INSTALL);
  expect(seen("install_hub_update")).toEqual([{ expectedVersion: "0.2.0" }, { expectedVersion: "0.3.0" }]);
  expect(button("Updating…").disabled).toBe(true);
  expect(alerts()).toEqual([]);
});

test("the bottom of the window is kept free for the banner while it shows, and given back when it goes", async () => {
  const reserved = () => document.documentElement.style.getPropertyValue("--update-banner-space");
  const { handlers } = await announce("0.2.0");
  expect(reserved()).toMatch(/^\d+px$/);
  handlers.check_hub_update = () => null;
  await advance(900_000);
  expect(reserved()).toBe("");
});
