import { expect, test } from "vitest";
import { advance, fakeCore, never, reply } from "../testing";
import { coreApi, serverError } from "./api";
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

test.each([null, "text", [], { id: {}, count: "3", open: "yes", at: true, owner: 7, items: { length: 1 } }])(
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
