import { screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { advance, alerts, type Route, reply, user } from "../testing";
import { go, row, startApp, toast } from "../testing/app";

async function openProfile(routes: Record<string, Route>) {
  const app = await startApp(routes);
  await go("View player profile");
  return app;
}

test("tells how each penalty stands, and any of them can be appealed", async () => {
  const records = [
    { type: "WARN", revokedAt: "2026-01-01" },
    { type: "WARN", expiresAt: 1 },
    { type: "BAN", expiresAt: Date.now() },
    { type: "BAN", expiresAt: Date.now() + 1000 },
    { type: "BAN", expiresAt: null },
  ].map((record, id) => ({ id, punishmentId: 100 + id, author: "Mod", duration: "1 day", ...record }));
  await openProfile({ "GET /player/me": { records, mute: {} } });

  const standings = screen.getAllByText(/^Mod · 1 day · /).map((line) => line.textContent?.split(" · ")[2]);
  expect(standings).toEqual(["Revoked", "Recorded", "Expired", "Active", "Active"]);
  screen.getByText("Active chat mute");

  await user().click(screen.getAllByText("Appeal with a ticket")[2] as HTMLElement);
  await vi.dynamicImportSettled();
  expect(screen.getByPlaceholderText<HTMLInputElement>("Punishment ID").value).toBe("102");
});

test("a failed poll empties the page and says why", async () => {
  const { core } = await openProfile({ "GET /player/me": { rank: "VIP", minecraft: { name: "Mira_" } } });
  expect([row("Rank"), row("Minecraft name")]).toEqual(["VIP", "Mira_"]);
  screen.getByText("No penalties.");

  core.routes["GET /player/me"] = reply(503);
  await advance(5000);
  expect([row("Rank"), row("Minecraft name")]).toEqual(["PLAYER", "Not linked"]);
  expect(alerts()).toEqual(["Error: HTTP 503"]);
  expect(screen.queryByText("No penalties.")).toBeNull();
});

/** The test DOM neither decodes nor draws, so this stands in for both. Answers the calls of `drawImage`. */
function fakeDrawing(naturalWidth: number, naturalHeight: number) {
  vi.spyOn(HTMLImageElement.prototype, "naturalWidth", "get").mockReturnValue(naturalWidth);
  vi.spyOn(HTMLImageElement.prototype, "naturalHeight", "get").mockReturnValue(naturalHeight);
  const context = { fillRect: vi.fn(), drawImage: vi.fn() };
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockReturnValue(context as never);
  vi.spyOn(HTMLCanvasElement.prototype, "toDataURL").mockReturnValue("data:image/jpeg;base64,/9j/");
  return context.drawImage.mock.calls;
}

async function choosePhoto(bytes: number) {
  await user().upload(screen.getByLabelText("Upload profile photo"), new File([new Uint8Array(bytes)], "me.png"));
  await advance();
}

test("a photo of up to 5 MB is cropped to its centre and uploaded", async () => {
  const drawn = fakeDrawing(300, 200);
  const { core } = await openProfile({ "PUT /player/preferences": { language: "en-GB" } });
  await choosePhoto(5_242_881);
  expect(toast()).toBe("Profile photos are limited to 5 MB.");

  await choosePhoto(5_242_880);
  expect(toast()).toBe("Profile photo saved");
  expect(drawn.map((call) => call.slice(1))).toEqual([[50, 0, 200, 200, 0, 0, 96, 96]]);
  expect(core.seen("PUT /player/preferences").map(({ body }) => body)).toEqual([{ avatar: "/9j/" }]);

  core.routes["PUT /player/preferences"] = reply(413);
  await choosePhoto(1);
  expect(toast()).toBe("Profile photo could not be saved.");
});
