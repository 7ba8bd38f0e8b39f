import { screen } from "@testing-library/preact";
import { h } from "preact";
import { expect, test } from "vitest";
import { alerts, button, choose, fakeCore, field, fill, pickFile, press, reply, show, texts } from "../testing";
import Reports from "./Reports";

const LIST = "GET /cases/reports";
const POST = "POST /cases/reports";
const PICTURE = "data:image/webp;base64,AAAA";
const evidence = () => screen.queryByAltText("Evidence")?.getAttribute("src");

test("a report is submitted with its screenshot; a refusal keeps the form", async () => {
  const core = fakeCore({ [LIST]: { items: [] }, [POST]: reply(429) });
  await show(h(Reports, {}));
  await press("Report a player");
  expect(texts(".picture-chooser")).toEqual(["Screenshot (max. 1 MB)"]);
  fill("Reported player", "Krtek");
  fill("Describe incident", " ");
  expect(button("Submit report").disabled).toBe(true);
  fill("Describe incident", "Took my horse");
  await choose("Scam");
  await pickFile("horse.webp", "image/webp", 3);
  await press("Submit report");
  expect(alerts()).toEqual(["API HTTP 429"]);

  core.routes[POST] = { id: "R-1", target: "Krtek", category: "Scam", status: "OPEN", created: "today" };
  await press("Submit report");
  expect(core.seen(POST)[1]?.body).toEqual({
    action: "create",
    target: "Krtek",
    category: "Scam",
    text: "Took my horse",
    attachment: PICTURE,
  });
  expect(texts(".rp-detail :is(h2, small, h3)")).toEqual(["Krtek · Scam", "R-1 · Open · today"]);

  await press("Report a player");
  expect([field("Reported player").value, evidence()]).toEqual(["", undefined]);
});

test.each([
  ["image/gif", 3],
  ["image/png", 1_048_577],
])("a %s of %i bytes is refused and the earlier screenshot stays", async (type, size) => {
  fakeCore({ [LIST]: { items: [] } });
  await show(h(Reports, {}));
  await press("Report a player");
  await pickFile("first", "image/webp", 3);
  await pickFile("second", type, size);
  expect([alerts(), evidence()]).toEqual([["Invalid image / max 1 MB"], PICTURE]);
  await pickFile("third", "image/png", 3);
  expect(alerts()).toEqual([]);
});

test("searches the English category in any language, and shows only picture data as evidence", async () => {
  const items = [
    { id: "R-1", target: "Lada", category: "Griefing", evidence: "https://example.org/a.png", result: "Banned." },
    { id: "R-2", target: "Krtek", category: "Cheating", evidence: PICTURE },
  ];
  fakeCore({ [LIST]: { items } });
  await show(h(Reports, {}), { language: "ru-RU" });
  await press(/Krtek/);
  expect(evidence()).toBe(PICTURE);

  fill("Поиск по жалобам", "GRIEFING");
  expect(texts(".rp-item strong")).toEqual(["Lada · Гриферство"]);
  await press(/Lada/);
  expect(evidence()).toBeUndefined();
  expect(texts(".board-card > *")).toEqual(["CORVELA Moderation", "Banned."]);
});
