import { screen } from "@testing-library/preact";
import { h } from "preact";
import { expect, test, vi } from "vitest";
import { MAX_POLL_DELAY_MS } from "../shared/deviceCode";
import { advance, alerts, button, deferred, fakeBridge, fakeCore, press, reply, show } from "../testing";
import { MinecraftAccountPanel } from "./MinecraftAccountPanel";

const CONNECT = "Connect Microsoft account";
const CODE = { userCode: "WXYZ", verificationUri: "https://microsoft.com/link", interval: 1000 };
const PROFILE = { name: "Mira_", uuid: "5c0e", verifiedAt: "2026-05-01T10:00:00Z" };
const LINKED = { state: "linked", profile: PROFILE };

/** Each POST gets the next of `answers`, then an empty one. */
async function open(link: object, answers: unknown[] = []) {
  const core = fakeCore({ "GET /player/minecraft": link, "POST /player/minecraft": () => answers.shift() ?? {} });
  await show(h(MinecraftAccountPanel, {}));
  return { core, actions: () => core.seen("POST /player/minecraft").map(({ body }) => body?.action) };
}

test("polls first at the code's own interval, then at most every 5 s, until the account is linked", async () => {
  const { actions } = await open({ configured: true }, [CODE, {}, { interval: 9000 }, { interval: 0 }, LINKED]);
  await press(CONNECT);
  for (const [polls, delay] of [1000, 5000, 9000, 9000].entries()) {
    await advance(delay - 1);
    expect(actions()).toHaveLength(1 + polls);
    await advance(1);
  }
  screen.getByText("Mira_");
  await advance(60_000);
  expect(actions()).toEqual(["start", "poll", "poll", "poll", "poll"]);
});

// Only a number counts, and none beyond the longest wait: from 2^31 ms on, a timer would fire at once.
test.each([
  [2 ** 31, { interval: 2 ** 31 }, [MAX_POLL_DELAY_MS, MAX_POLL_DELAY_MS]],
  ["1000", { interval: 7000 }, [0, 7000]],
  [-1, { interval: "9000" }, [0, 5000]],
])("a start interval of %j and then %j wait %j", async (interval, answer, delays) => {
  const { actions } = await open({ configured: true }, [{ ...CODE, interval }, answer, answer]);
  await press(CONNECT);
  for (const [polled, delay] of delays.entries()) {
    if (delay > 0) {
      await advance(delay - 1);
      expect(actions()).toHaveLength(1 + polled);
      await advance(1);
    }
    expect(actions()).toHaveLength(2 + polled);
  }
});

test.each([
  [{ expiresAt: Date.parse("2026-05-04T12:00:01Z") }, undefined, "Verification expired. Start again."],
  [{}, reply(403, { error: "No Java Edition" }), "No Java Edition"],
  [{}, reply(502), "HTTP 502"],
])("a resumed renewal that fails returns to the linked account", async (code, answer, text) => {
  const { actions } = await open({ configured: true, profile: PROFILE, pending: { ...CODE, ...code } }, [answer]);
  screen.getByText("WXYZ");
  await advance(60_000);
  expect(alerts()).toEqual([text]);
  expect(actions()).toEqual(answer ? ["poll"] : []);
  screen.getByText("Mira_");
});

test("an answer that crosses a cancel is dropped, even a linked one", async () => {
  const poll = deferred();
  const { actions } = await open({ configured: true }, [CODE, poll.promise]);
  await press(CONNECT);
  await advance(1000);
  await press("Cancel");
  poll.resolve(LINKED);
  await advance(60_000);
  expect(actions()).toEqual(["start", "poll", "cancel"]);
  expect(button(CONNECT).disabled).toBe(false);
});

test("where linking is off, an account can be disconnected after a question, but not renewed", async () => {
  const { core, actions } = await open({ configured: false, profile: PROFILE });
  expect(button("Renew verification").disabled).toBe(true);
  vi.stubGlobal("confirm", () => false);
  await press("Disconnect account");
  expect(actions()).toEqual([]);

  core.routes["GET /player/minecraft"] = { configured: false };
  vi.stubGlobal("confirm", () => true);
  await press("Disconnect account");
  expect(actions()).toEqual(["unlink"]);
  screen.getByText("Unavailable");
  expect(button(CONNECT).disabled).toBe(true);
});

test("what cannot be opened or copied is spelled out", async () => {
  fakeBridge();
  await open({ pending: CODE });
  await press("Open Microsoft");
  expect(alerts()).toEqual(["Open Microsoft · https://microsoft.com/link"]);

  vi.spyOn(navigator.clipboard, "writeText").mockRejectedValueOnce(new Error("NotAllowedError"));
  await press("Copy code");
  expect(alerts()).toEqual(["Copy code · WXYZ"]);
  await press("Copy code");
  button("Copied");
  expect(await navigator.clipboard.readText()).toBe("WXYZ");
});
