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
  press,
  reply,
  show,
  texts,
} from "../testing";
import Recruitment from "./Recruitment";

const LIST = "GET /workflow/recruitment";
const POST = "POST /workflow/recruitment";

const HELPER = {
  id: "helper",
  title: "Helper",
  open: true,
  questions: [
    { id: "age", label: "Age", kind: "number", required: true },
    { id: "when", label: "When", kind: "choice", options: "A\r\n\r\n  B  " },
    { id: "voice", label: "Voice", kind: "boolean" },
    { id: "constructor", label: "Why", kind: "long", required: true },
  ],
};
const APPLICATION = {
  id: "A-1",
  title: "Helper",
  status: "Submitted",
  answers: [{ label: "Why", value: "" }],
  messages: [{ author: "Ondra", text: "Hello" }],
};

test("an application is sent as answered, kept when refused, and shown once accepted", async () => {
  const core = fakeCore({ [LIST]: { positions: [HELPER] }, [POST]: reply(400) });
  await show(h(Recruitment, {}));
  await press(/Helper/);
  expect(texts("option")).toEqual(["Choose an option", "A", "B", "Choose an option", "Yes", "No"]);
  expect(field("Why *").value).toBe("");
  fill("Age *", "19");
  await choose("B");
  await choose("Yes");
  await press("Submit application");
  await advance(5000);
  expect(alerts()).toEqual(["API 400"]);

  Object.assign(core.routes, { [POST]: { id: "A-1" }, [LIST]: { positions: [HELPER], applications: [APPLICATION] } });
  await press("Submit application");
  expect(core.seen(POST)[1]?.body).toEqual({
    action: "submit",
    position: "helper",
    answers: { age: "19", when: "B", voice: "Ano" },
  });
  expect(texts(".board-head .chosen")).toEqual(["My applications (1)"]);
  expect(texts("h2, .rec-question")).toEqual(["Helper · Submitted", "Why—", "OndraHello"]);
  expect(alerts()).toEqual([]);
});

test("a position that closes leaves the list, stays shown, and takes no application", async () => {
  const core = fakeCore({ [LIST]: { positions: [HELPER] } });
  await show(h(Recruitment, {}));
  await press(/Helper/);
  core.routes[LIST] = { positions: [{ ...HELPER, open: false }] };
  await advance(5000);
  await press("Submit application");
  expect([texts(".rec-item"), core.seen(POST)]).toEqual([[], []]);
});

test("a message is sent trimmed, whatever the body of the answer", async () => {
  const core = fakeCore({ [LIST]: { applications: [APPLICATION] }, [POST]: reply(200, "") });
  await show(h(Recruitment, {}));
  await press("My applications (1)");
  await press(/Helper/);
  expect(button("Send").disabled).toBe(true);
  fill("Write a message…", " Tomorrow suits me. ");
  await press("Send");
  expect(core.seen(POST)[0]?.body).toEqual({ action: "message", id: "A-1", text: "Tomorrow suits me." });
  expect([field("Write a message…").value, alerts()]).toEqual(["", []]);
});

test("a list that was asked for before an application was accepted cannot take it away", async () => {
  const core = fakeCore({ [LIST]: { positions: [HELPER] } });
  await show(h(Recruitment, {}));
  await press(/Helper/);
  const slow = deferred();
  core.routes[LIST] = slow.promise;
  await advance(5000);
  Object.assign(core.routes, { [POST]: { id: "A-1" }, [LIST]: { positions: [HELPER], applications: [APPLICATION] } });
  await press("Submit application");
  slow.resolve({ positions: [HELPER] });
  await advance();
  expect(texts(".board-head .chosen")).toEqual(["My applications (1)"]);
  expect(texts("h2")).toEqual(["Helper · Submitted"]);
});
