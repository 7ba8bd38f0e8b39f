import { screen } from "@testing-library/preact";
import { expect, test } from "vitest";
import { advance, button, press, reply } from "../testing";
import { chooseFromAccountMenu, go, startApp, toast } from "../testing/app";
import { BAN } from "../testing/records";

const subject = () => screen.queryByPlaceholderText<HTMLInputElement>("Subject")?.value;

test("an appeal lasts until the player leaves the tickets", async () => {
  await startApp({ "GET /player/me": { ban: BAN } });
  await go("Appeal with a ticket");
  await go("Tickets");
  expect(subject()).toBe("Punishment appeal 42");
  await go("Reports");
  await go("Tickets");
  screen.getByText("Select or create a ticket.");
});

test("a repeated toast stays its full time, and navigation closes the account menu", async () => {
  await startApp();
  // Named by all that it shows: the initial, the name and the role.
  await press("M mira Player");
  await go("Updates");
  expect(button("M mira Player").getAttribute("aria-expanded")).toBe("false");

  await go("Settings");
  await press("Open background folder");
  await advance(3000);
  await press("Open background folder");
  await advance(4499);
  expect(toast()).toBe("Folder could not be opened.");
  await advance(1);
  expect(toast()).toBeUndefined();
});

test("leaving a page ends its polls, but not those of the layout", async () => {
  const { core } = await startApp();
  await chooseFromAccountMenu("My profile");
  await advance(10_000);
  expect(core.seen("GET /news")).toHaveLength(1);
  expect(core.seen("GET /player/me")).toHaveLength(3);
  expect(core.seen("GET /player/preferences")).toHaveLength(1);
});

test("answers of the wrong shape leave every page of the player standing", async () => {
  const markup = "<img src=x>";
  await startApp({
    "GET /auth/me": { username: "mira", email: {}, rank: [] },
    "GET /player/me": {
      ban: { reason: markup, expiresAt: "never" },
      minecraft: { name: {}, metrics: "none", events: [null, { time: "noon" }] },
      records: [7, { reason: {}, issuedAt: 1e20 }],
    },
    "GET /player/preferences": reply(200, "null"),
    "GET /player/minecraft": { profile: { verifiedAt: "once" }, pending: "yes" },
    "GET /game/release": { release: "1.2", installedProfile: [] },
    "GET /game/server": reply(200, "<html>"),
  });
  screen.getByText(`Reason · ${markup}`);
  await go("View player profile");
  screen.getByText("Moderation history");
  await go("Overview");
  await go("Settings");
  button("Disconnect account");
});
