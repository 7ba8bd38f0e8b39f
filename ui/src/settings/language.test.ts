import { screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import { advance, deferred, press, reply, user } from "../testing";
import { go, startApp, toast } from "../testing/app";

const summary = () => document.querySelector(".language-picker summary") as HTMLElement;
const menuOpen = () => document.querySelector(".language-menu") !== null;

async function openPicker() {
  const app = await startApp();
  await go("Settings");
  await user().click(summary());
  return app;
}

test("the language changes only when the server has accepted it", async () => {
  const { core } = await openPicker();
  const answer = deferred();
  core.routes["PUT /player/preferences"] = answer.promise;
  await press("Čeština");
  expect(document.activeElement).toBe(summary());
  await user().click(summary());
  expect(menuOpen()).toBe(false);
  screen.getByText("Interface language");

  answer.resolve({ language: "cs-CZ" });
  await advance();
  expect([summary().textContent, summary().getAttribute("aria-label")]).toEqual([
    expect.stringContaining("Čeština"),
    "Vybrat jazyk, Čeština",
  ]);
  screen.getByText("Game Launcher – test procesu");
});

test("the current language is not sent, and a refusal is reported", async () => {
  const { core } = await openPicker();
  core.routes["PUT /player/preferences"] = reply(500);
  await press("English (UK)");
  await user().click(summary());
  await press("日本語");
  expect(core.seen("PUT /player/preferences").map(({ body }) => body)).toEqual([{ language: "ja-JP" }]);
  expect(toast()).toBe("Language could not be saved.");
});

test("Escape closes the menu, and so does leaving the picker", async () => {
  await openPicker();
  screen.getByRole("button", { pressed: true }).focus();
  await user().keyboard("{Escape}");
  expect([menuOpen(), document.activeElement]).toEqual([false, summary()]);

  await user().click(summary());
  await user().click(screen.getByLabelText("Memory for Minecraft (MiB)"));
  expect(menuOpen()).toBe(false);
});
