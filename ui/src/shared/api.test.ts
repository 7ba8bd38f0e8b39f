import { expect, test } from "vitest";
import { advance, fakeCore, never, reply } from "../testing";
import { coreApi, readRecord, serverError } from "./api";
import { flag, instant, list, number, optional, record, text } from "./decode";

test("sends the token only when it has one, and a body as a POST", async () => {
  const core = fakeCore();
  await coreApi("secret").send("/a", { body: { action: "go" } });
  await coreApi().send("/b", {});
  expect(core.requests).toMatchObject([
    { route: "POST /a", token: "secret", body: { action: "go" } },
    { route: "GET /b", token: undefined, body: undefined },
  ]);
});

test("a refusal fails with the caller's wording, or with the status", async () => {
  fakeCore({ "GET /a": reply(503, { error: "Down for repairs" }) });
  await expect(coreApi().json("/a", text, {})).rejects.toThrow("HTTP 503");
  await expect(coreApi().json("/a", text, { failure: serverError })).rejects.toThrow("Down for repairs");
});

test("tells a time-out from a cancellation", async () => {
  fakeCore({ "GET /a": never });
  const leaving = new AbortController();
  const outcomes: string[] = [];
  for (const signal of [undefined, leaving.signal]) {
    coreApi()
      .send("/a", { timeoutMs: 7000, signal })
      .catch((failure) => outcomes.push(String(failure)));
  }
  leaving.abort();
  await advance(6999);
  expect(outcomes).toEqual(["Error: Fetch is aborted"]);
  await advance(1);
  expect(outcomes[1]).toBe("TimeoutError: The operation timed out.");
});

test.each([{}, { id: {}, count: "3", open: "yes", at: true, owner: 7, items: { length: 1 } }])(
  "a mistyped answer %j decodes to empty values",
  async (body) => {
    fakeCore({ "GET /a": reply(200, JSON.stringify(body)) });
    const named = record({ name: text });
    const decode = record({
      id: text,
      count: number,
      open: flag,
      at: instant,
      owner: optional(named),
      items: list(named),
    });
    expect(await coreApi().json("/a", decode, {})).toEqual({
      id: "",
      count: null,
      open: false,
      at: null,
      owner: null,
      items: [],
    });
  },
);

// An empty record would read as "nothing to report": no ban, or a release that may be installed.
test.each([
  ["a 204", reply(204, "")],
  ["null", reply(200, "null")],
  ["a list", reply(200, "[]")],
  ["a string", reply(200, '"ok"')],
  ["a number", reply(200, "7")],
])("a success that carries %s in place of the record fails as a refusal does", async (_, answer) => {
  fakeCore({ "GET /a": answer });
  await expect(coreApi().json("/a", record({ name: text }), {})).rejects.toThrow(/^HTTP 20[04]$/);
  const worded = ({ status }: { status: number }) => `API HTTP ${status}`;
  await expect(coreApi().json("/a", record({}), { failure: worded })).rejects.toThrow(/^API HTTP 20[04]$/);
});

test("a body that is no JSON fails with the reader's own error", async () => {
  fakeCore({ "GET /a": reply(200, "OK"), "GET /b": reply(200, "") });
  for (const path of ["/a", "/b"]) {
    await expect(coreApi().json(path, record({}), {})).rejects.toThrow(SyntaxError);
    await expect(coreApi().json(path, () => null, { answer: "none" })).rejects.toThrow(SyntaxError);
  }
});

test("a call that reads nothing of its answer takes a 204 or any JSON", async () => {
  const core = fakeCore({ "DELETE /a": reply(204, "") });
  for (const answer of [reply(204, ""), reply(200, "[]"), reply(200, "{}")]) {
    core.routes["DELETE /a"] = answer;
    await expect(coreApi().json("/a", () => "done", { method: "DELETE", answer: "none" })).resolves.toBe("done");
  }
});

test("a record read from an answer by hand follows the same rule", () => {
  const answer = (body: string, status = 200) => ({
    ok: true,
    status,
    contentType: "application/json",
    bytes: new TextEncoder().encode(body).buffer,
  });
  const failure = ({ status }: { status: number }) => `HTTP ${status}`;
  expect(readRecord(answer('{"id":"7"}'), failure)).toEqual({ id: "7" });
  expect(() => readRecord(answer("[]"), failure)).toThrow("HTTP 200");
  expect(() => readRecord(answer("", 204), failure)).toThrow("HTTP 204");
});
