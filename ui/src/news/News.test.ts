import { fireEvent, screen } from "@testing-library/preact";
import { h } from "preact";
import { expect, test } from "vitest";
import { advance, alerts, choose, deferred, fakeCore, fill, press, reply, show, texts } from "../testing";
import News from "./News";

const PICTURE = "data:image/png;base64,AAAA";
const titles = () => texts(".news-card :is(h2, h3)");
const listing = (...articles: object[]) => ({ articles: articles.map((article, id) => ({ id, ...article })) });

test("the compact form shows the newest article, cut after 160 characters", async () => {
  const body = "🌲".repeat(161);
  fakeCore({
    "GET /news": listing(
      { title: "Unpublished", publishedAt: "" },
      { title: "Broken date", publishedAt: "soon" },
      { title: "Old", publishedAt: "2026-01-01T12:00:00Z" },
      { title: "New", publishedAt: "2026-03-02T12:00:00Z", kind: "Changelog", body },
      { title: "As new", publishedAt: "2026-03-02T12:00:00Z" },
    ),
  });
  await show(h(News, { compact: true }), { language: "cs-CZ" });
  expect(texts(".news-card :is(small, h3, p)")).toEqual(["Seznam změn · 2. 3. 2026", "New", `${"🌲".repeat(160)}…`]);
});

test("filters by kind and by search, and expands one article at a time", async () => {
  const long = `${"x".repeat(160)} Harbour`;
  fakeCore({
    "GET /news": listing(
      { title: "Contest", kind: "Announcement", body: long, featured: true, status: "Scheduled", date: "2026-06-15" },
      { title: "<b>Bees</b>", kind: "Play", body: long.replace("Harbour", "Hive") },
    ),
  });
  await show(h(News, { compact: false }));
  expect(texts(".news-card small")).toEqual([expect.stringMatching(/^Announcement · ★ · 1\d\/06\/2026/), "Play · "]);

  const expand = () => fireEvent.click(screen.getAllByText("Read more")[0] as HTMLElement);
  const endings = () => texts(".news-card p").map((body) => body.slice(160));
  expand();
  expect(endings()).toEqual([" Harbour", "…"]);
  expand();
  expect(endings()).toEqual(["…", " Hive"]);

  fill("Search news", "hIVE");
  expect(titles()).toEqual(["<b>Bees</b>"]);
  await choose("Announcement");
  expect(texts(".news-empty")).toEqual(["No updates published yet."]);
});

test("a load that a later one has overtaken is dropped", async () => {
  const slow = deferred();
  const core = fakeCore({ "GET /news": slow.promise });
  await show(h(News, { compact: false }));
  expect(texts(".news-empty")).toEqual(["Loading…"]);

  core.routes["GET /news"] = listing({ title: "Fresh" });
  await advance(5000);
  slow.resolve(listing({ title: "Stale" }));
  await advance();
  expect([titles(), alerts()]).toEqual([["Fresh"], []]);
});

test.each([
  [reply(503, { error: "Down for maintenance" }), "Down for maintenance"],
  [reply(502, "<html>"), "API 502"],
])("a failure empties the list, and its text stays until the player refreshes", async (failure, text) => {
  const good = listing({ title: "Back" });
  const core = fakeCore({ "GET /news": good });
  await show(h(News, { compact: false }));
  core.routes["GET /news"] = failure;
  await advance(5000);
  expect(titles()).toEqual([]);

  core.routes["GET /news"] = good;
  await advance(5000);
  expect([titles(), alerts()]).toEqual([["Back"], [`${text} OK / Refresh`]]);
  await press("OK / Refresh");
  expect(alerts()).toEqual([]);
  expect(core.requests).toHaveLength(4);
});

test("a picture is fetched again only when its article changes, and must be picture data", async () => {
  const version = (updatedAt: unknown) => listing({ id: "../a", title: "Fjord", hasImage: true, updatedAt });
  const route = "GET /news/..%2Fa/image";
  const core = fakeCore({ "GET /news": version({ n: 1 }), [route]: { image: PICTURE } });
  await show(h(News, { compact: true }));
  await advance(5000);
  expect(screen.getByAltText("Fjord").getAttribute("src")).toBe(PICTURE);
  expect(core.seen(route)).toHaveLength(1);

  Object.assign(core.routes, { "GET /news": version({ n: 2 }), [route]: { image: "https://example.org/track.png" } });
  await advance(5000);
  expect(screen.queryByAltText("Fjord")).toBeNull();
  expect(texts("small")).toContain("Image unavailable");
});

// Escaping keeps every other id inside its segment; these would name the list or the API itself.
test.each([".", "..", ""])("an article id of %j asks for no picture", async (id) => {
  const core = fakeCore({ "GET /news": { articles: [{ id, title: "Fjord", hasImage: true }] } });
  await show(h(News, { compact: true }));
  expect(texts("small")).toContain("Image unavailable");
  expect(core.requests.map(({ route }) => route)).toEqual(["GET /news"]);
});
