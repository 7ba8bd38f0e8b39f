import { screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import { GAME_SERVER } from "../shared/config";
import { advance, alerts, button, deferred, never, press, reply } from "../testing";
import { startApp } from "../testing/app";
import { BAN, RELEASE } from "../testing/records";

const serverLine = () => document.querySelector(".server-status")?.textContent;

test("the game is offered only while the player is known not to be banned", async () => {
  const { core } = await startApp({ "GET /player/me": { ban: BAN } });
  expect(alerts()[0]).toContain("Reason · GriefingDuration · For everExpires · PermanentPunishment ID #42");
  expect(button("Game access suspended").disabled).toBe(true);

  core.routes["GET /player/me"] = reply(503);
  await advance(5000);
  expect(alerts()).toEqual([]);
  expect(button("Checking account…").disabled).toBe(true);

  core.routes["GET /player/me"] = { minecraft: { connection: "unverified" } };
  await advance(5000);
  expect(button("Play").disabled).toBe(false);
  screen.getByText("Your name is online with a different character ID.");
});

test("a slow answer about the player is waited for, not asked again", async () => {
  const slow = deferred();
  const { core } = await startApp({ "GET /player/me": slow.promise });
  await advance(6000);
  slow.resolve({});
  await advance();
  button("Play");
  expect(core.seen("GET /player/me")).toHaveLength(1);
});

test("Update installs", async () => {
  await startApp({ "GET /game/release": { ...RELEASE, release: { version: "1.3" } } }, { runtime_install: never });
  await press("Update");
  button("Updating…");
  screen.getByRole("progressbar", { name: "Progress" });
});

test.each([
  [{ state: "online", onlinePlayers: 0, maxPlayers: 60 }, `Server online · 0/60 players online · ${GAME_SERVER}`],
  [{ state: "offline" }, "Server offline"],
  [{ state: "starting" }, "Server status unavailable"],
])("the server line for %j", async (server, line) => {
  await startApp({ "GET /game/server": server });
  expect(serverLine()).toBe(line);
});

// A success without the record says nothing: no ban must not be read into it, nor a release that may be played.
test.each([reply(204, ""), reply(200, "[]")])("player data without its record counts as none: %j", async (empty) => {
  await startApp({ "GET /player/me": empty });
  expect(button("Checking account…").disabled).toBe(true);
});

test.each([reply(204, ""), reply(200, "[]")])("a release without its record counts as none: %j", async (empty) => {
  const { core } = await startApp({ "GET /game/release": empty });
  screen.getByText("Game package could not be verified.");
  expect(button("Play").disabled).toBe(true);
  core.routes["GET /game/release"] = RELEASE;
  await advance(15_000);
  expect(button("Play").disabled).toBe(false);
});
