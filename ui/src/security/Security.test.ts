import { h } from "preact";
import { expect, test, vi } from "vitest";
import { advance, alerts, button, deferred, fakeCore, never, press, reply, show, texts } from "../testing";
import Security from "./Security";

const SESSIONS = "GET /auth/sessions";
const HERE = { id: "here", device_name: "MacBook", created_at: "no date" };
const sessions = (...others: object[]) => ({ currentSession: "here", sessions: [HERE, ...others] });

async function showSecurity(otherId: string) {
  const core = fakeCore({
    [SESSIONS]: sessions({ id: otherId, device_name: "iMac" }),
    "GET /auth/audit": { events: [] },
  });
  await show(h(Security, {}));
  return core;
}

test("revoking one device is escaped, blocks the buttons meanwhile, and loads the list again", async () => {
  const core = await showSecurity("../logout");
  expect(texts("article")).toEqual(["MacBook— · Current", "iMac— · ActiveRevoke"]);

  const answer = deferred();
  Object.assign(core.routes, { "DELETE /auth/sessions/..%2Flogout": answer.promise, [SESSIONS]: sessions() });
  await press("Revoke");
  expect([button("Revoke").disabled, button("Revoke other sessions").disabled]).toEqual([true, true]);
  answer.resolve(reply(204, ""));
  await advance();
  expect([texts("article strong"), alerts()]).toEqual([["MacBook"], []]);
  expect(button("Revoke other sessions").disabled).toBe(true);
});

test("an id that no escaping can keep inside the path is never sent", async () => {
  const core = await showSecurity("..");
  await press("Revoke");
  expect(core.requests.filter(({ route }) => route.startsWith("DELETE"))).toEqual([]);
  expect(alerts()).toEqual(["Error: Invalid id"]);
});

test("revoking all others needs a confirmation, and its failure keeps the lists", async () => {
  const core = await showSecurity("there");
  vi.stubGlobal("confirm", vi.fn().mockReturnValueOnce(false).mockReturnValueOnce(true));
  await press("Revoke other sessions");
  await press("Revoke other sessions");
  expect(core.seen("DELETE /auth/sessions/others")).toHaveLength(1);
  expect([alerts(), texts("article strong")]).toEqual([["Error: HTTP 404"], ["MacBook", "iMac"]]);
});

test("one failing list blanks both until the next good load", async () => {
  const core = await showSecurity("there");
  core.routes["GET /auth/audit"] = reply(503);
  await advance(10_000);
  expect(texts("p")).toEqual(["Error: HTTP 503", "Unavailable", "Unavailable"]);
  core.routes["GET /auth/audit"] = { events: [] };
  await advance(10_000);
  expect(texts("p")).toEqual(["No events"]);
});

test("a revocation frees the buttons when it ends, without waiting for the lists that follow it", async () => {
  const core = await showSecurity("there");
  Object.assign(core.routes, { "DELETE /auth/sessions/there": reply(204, ""), [SESSIONS]: never() });
  await press("Revoke");
  expect(core.seen(SESSIONS)).toHaveLength(2);
  expect([button("Revoke").disabled, button("Revoke other sessions").disabled]).toEqual([false, false]);
});
