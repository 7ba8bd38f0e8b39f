import { screen } from "@testing-library/preact";
import { h } from "preact";
import { expect, test } from "vitest";
import {
  advance,
  alerts,
  button,
  choose,
  deferred,
  fakeCore,
  field,
  fill,
  pickFile,
  press,
  reply,
  show,
  texts,
} from "../testing";
import Tickets from "./Tickets";

const LIST = "GET /cases/tickets";
const POST = "POST /cases/tickets";
const MESSAGE = "Write a message…";
const LAG = { id: "T-1", subject: "Lag", status: "WAITING FOR PLAYER", player: "mira" };
const subjects = () => texts(".tk-item strong");

async function showTickets(items: unknown, props = { punishment: "", initialAppeal: false }) {
  const core = fakeCore({ [LIST]: { items } });
  await show(h(Tickets, props));
  return core;
}

test("an appeal arrives filled in, and the created ticket stands first and selected", async () => {
  const core = await showTickets([LAG], { punishment: "42", initialAppeal: true });
  const created = { id: "T-2", subject: "Punishment appeal 42", status: "OPEN", punishment: 42 };
  core.routes[POST] = created;

  fill(MESSAGE, " It was my brother. ");
  fill("Punishment ID", " ");
  expect(button("Send").disabled).toBe(true);
  fill("Punishment ID", "42");
  await pickFile("proof.png", "image/png", 3);
  await press("Send");

  expect(core.seen(POST)[0]?.body).toEqual({
    action: "create",
    subject: "Punishment appeal 42",
    category: "Punishment appeal",
    punishment: "42",
    text: " It was my brother. ",
    filename: "proof.png",
    attachment: "data:image/png;base64,AAAA",
  });
  expect(subjects()).toEqual(["Punishment appeal 42", "Lag"]);
  expect(texts(".tk-detail > small")).toEqual(["T-2 · Open · 42"]);
  expect(field(MESSAGE).value).toBe("");

  core.routes[LIST] = { items: [LAG, created] };
  await advance(5000);
  expect(texts(".chosen strong")).toEqual(["Punishment appeal 42"]);
});

test("a conversation hides internal notes and links only to data", async () => {
  const messages = [
    { author: "mira", text: "<img src=x>", attachment: "data:image/png;base64,AAAA", filename: "a.png" },
    { author: "staff", text: "secret", internal: true },
    { author: "staff", text: "secret", internal: 1 },
    { author: "staff", text: "click", attachment: "javascript:alert(1)//data:", filename: "b.png" },
  ];
  await showTickets([{ ...LAG, status: "CLOSED", messages }]);
  await press(/Lag/);
  expect(texts(".tk-messages p")).toEqual(["<img src=x>", "click"]);
  expect(screen.getAllByRole("link").map((link) => link.getAttribute("download"))).toEqual(["a.png"]);
  expect(screen.queryByLabelText(MESSAGE)).toBeNull();
});

test("a post under way blocks a second one and drops list answers; its failure keeps the draft", async () => {
  const core = await showTickets([LAG]);
  const answer = deferred();
  Object.assign(core.routes, { [POST]: answer.promise, [LIST]: { items: [] } });
  await press(/Lag/);
  fill(MESSAGE, "Still lagging");
  await press("Send");
  await press("Send");
  await advance(5000);
  expect(core.seen(POST).map(({ body }) => body)).toEqual([
    { action: "reply", id: "T-1", text: "Still lagging", internal: false },
  ]);
  expect(subjects()).toEqual(["Lag"]);

  Object.assign(core.routes, { [POST]: LAG, [LIST]: { items: [LAG] } });
  answer.resolve(reply(500));
  await advance(5000);
  expect([alerts(), field(MESSAGE).value]).toEqual([["API HTTP 500"], "Still lagging"]);

  await press("Send");
  expect([alerts(), field(MESSAGE).value, subjects()]).toEqual([[], "", ["Lag"]]);
});

test("a picture may have 1 MB, and a refused one leaves the earlier one attached", async () => {
  await showTickets([]);
  await press("New ticket");
  // The chooser of a ticket carries no caption, but is named; the one of a report shows its name.
  expect(texts(".picture-chooser")).toEqual([""]);
  field("Attach a picture (max. 1 MB)");
  await pickFile("fits.png", "image/png", 1_048_576);
  await pickFile("large.png", "image/png", 1_048_577);
  expect(alerts()).toEqual(["Maximum 1 MB"]);
  await press("fits.png ×");
  expect(texts(".tk-controls button")).toEqual(["Send"]);
});

test("filters by status and search; only a player without tickets is told so", async () => {
  const core = await showTickets([LAG, { id: "T-2", subject: "Skin", status: "CLOSED" }, "junk"]);
  fill("Search tickets", "lag MIRA");
  expect(subjects()).toEqual(["Lag"]);
  await choose("Closed");
  expect(texts(".tk-list small")).toEqual([]);

  core.routes[LIST] = { items: "broken" };
  await advance(5000);
  expect(texts(".tk-list small")).toEqual(["No tickets yet"]);
});

test("a list that was asked for before a post ended, and answers after it, keeps the new ticket", async () => {
  const core = await showTickets([LAG]);
  const [before, during, posted] = [deferred(), deferred(), deferred()];
  core.routes[LIST] = before.promise;
  await advance(5000);
  Object.assign(core.routes, { [POST]: posted.promise, [LIST]: during.promise });
  await press("New ticket");
  fill("Subject", "Crash");
  fill(MESSAGE, "It crashes");
  await press("Send");
  await advance(5000);
  const created = { id: "T-2", subject: "Crash", status: "OPEN" };
  posted.resolve(created);
  await advance();
  expect(subjects()).toEqual(["Crash", "Lag"]);

  before.resolve({ items: [LAG] });
  during.resolve({ items: [LAG] });
  await advance();
  expect(subjects()).toEqual(["Crash", "Lag"]);
  core.routes[LIST] = { items: [LAG] };
  await advance(5000);
  expect(subjects()).toEqual(["Lag"]);
});
