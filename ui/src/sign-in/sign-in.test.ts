import { fireEvent, screen } from "@testing-library/preact";
import { describe, expect, test } from "vitest";
import { MAX_POLL_DELAY_MS } from "../shared/deviceCode";
import {
  advance,
  alerts,
  button,
  deferred,
  never,
  press,
  type Route,
  reply,
  type SeenRequest,
  TOKEN,
  user,
} from "../testing";
import { chooseFromAccountMenu, startApp } from "../testing/app";

const TICKET = "0f".repeat(32);
const FAILED = "Microsoft sign-in could not be completed.";
const SIGNED_IN = { state: "signed_in", token: TOKEN };

const signedIn = () => screen.queryByRole("button", { name: "M mira Player" }) !== null;
const refuse = () => Promise.reject("The system credential store is unavailable.");

describe("restoring", () => {
  test("a token that the server refuses is forgotten without a message", async () => {
    const { bridge } = await startApp({ "GET /auth/me": reply(401) });
    expect(bridge.seen("forget_hub_session")).toEqual([{ token: TOKEN }]);
    expect(button("Sign in with Microsoft").className).toBe("microsoft-sign-in");
    expect(alerts()).toEqual([]);
  });

  test("a dead server keeps the token for another try", async () => {
    const { core, bridge } = await startApp({ "GET /auth/me": never });
    expect(screen.getByRole("status").textContent).toBe("Restoring your sign-in…");
    await advance(10_000);
    expect(alerts()).toEqual(["Could not restore your sign-in."]);

    core.routes["GET /auth/me"] = { username: "mira" };
    await press("Try again");
    expect(signedIn()).toBe(true);
    expect(bridge.seen("forget_hub_session")).toEqual([]);
  });
});

describe("the device code", () => {
  /** Presses the button. The polls get `answers` in turn, then "pending". */
  async function begin(start: object = {}, answers: Route[] = []) {
    const pending = { verificationUri: "https://www.microsoft.com/link", userCode: "WXYZ", ticket: TICKET, ...start };
    const microsoft = ({ body }: SeenRequest) => (body?.action === "poll" ? (answers.shift() ?? {}) : pending);
    const app = await startApp({ "POST /auth/microsoft": microsoft }, { load_hub_session: () => null });
    const startButton = button("Sign in with Microsoft");
    startButton.click();
    startButton.click();
    await advance();
    const sent = (action: string) =>
      app.core.seen("POST /auth/microsoft").filter(({ body }) => body?.action === action);
    return { ...app, sent };
  }

  test.each([
    { verificationUri: "http://microsoft.com/link" },
    { verificationUri: "https://microsoft.com:8443/link" },
    { verificationUri: "https://me@microsoft.com/link" },
    { verificationUri: "https://evil.microsoft.com/link" },
    { ticket: TICKET.toUpperCase() },
    { ticket: `${TICKET}0` },
  ])("refuses the start answer %j", async (start) => {
    await begin(start);
    expect(alerts()).toEqual([FAILED]);
    expect(screen.queryByText("WXYZ")).toBeNull();
  });

  test("starts once, and polls at the server's pace but never faster than every 5 s", async () => {
    const { sent, bridge } = await begin({ interval: 8000 }, [{ interval: 1000 }, { state: "signed_in" }, SIGNED_IN]);
    expect(sent("start")).toHaveLength(1);
    for (const [polls, delay] of [8000, 5000, 8000].entries()) {
      await advance(delay - 1);
      expect(sent("poll")).toHaveLength(polls);
      await advance(1);
    }
    expect(signedIn()).toBe(true);
    expect(bridge.seen("save_hub_session")).toEqual([{ token: TOKEN }]);
  });

  // From 2^31 ms a timer fires at once, so a huge interval would make the polls race against the server.
  test.each([
    [2 ** 31, MAX_POLL_DELAY_MS],
    [1e300, MAX_POLL_DELAY_MS],
    ["8000", 5000],
    [-8000, 5000],
  ])("a start answer's interval of %j has the first poll wait %i ms", async (interval, delay) => {
    const { sent } = await begin({ interval }, [{ interval: 2 ** 40 }]);
    await advance(delay - 1);
    expect(sent("poll")).toHaveLength(0);
    await advance(1);
    expect(sent("poll")).toHaveLength(1);
    await advance(MAX_POLL_DELAY_MS - 1);
    expect(sent("poll")).toHaveLength(1);
    await advance(1);
    expect(sent("poll")).toHaveLength(2);
  });

  test.each(["GET /auth/me", "save_hub_session"])(
    "cancelling while %s completes the sign-in leaves the player signed out, the token ended",
    async (slowStep) => {
      const { core, bridge } = await begin({}, [SIGNED_IN]);
      const account = deferred();
      const saved = deferred<null>();
      if (slowStep === "save_hub_session") bridge.handlers.save_hub_session = () => saved.promise;
      else core.routes[slowStep] = account.promise;
      await advance(5000);
      await press("Cancel");
      account.resolve({ username: "mira" });
      saved.resolve(null);
      await advance();
      expect(signedIn()).toBe(false);
      button("Sign in with Microsoft");
      expect(core.seen("POST /auth/logout")).toMatchObject([{ token: TOKEN }]);
      expect(bridge.seen("forget_hub_session")).toEqual([{ token: TOKEN }]);
      expect(alerts()).toEqual([]);
    },
  );

  test("clearing the box while the code shows keeps no token", async () => {
    const { bridge } = await begin({}, [SIGNED_IN]);
    await user().click(screen.getByLabelText("Keep me signed in on this device"));
    await advance(5000);
    expect(bridge.seen("save_hub_session")).toEqual([{ token: null }]);
  });

  test("an expired code is not polled", async () => {
    const { sent } = await begin({ expiresAt: Date.now() + 10_000 });
    await advance(60_000);
    expect(sent("poll")).toHaveLength(1);
    expect(alerts()).toEqual(["Verification expired. Start again."]);
  });

  test("cancelling abandons the running poll", async () => {
    const { sent } = await begin({}, [never()]);
    await advance(5000);
    await press("Cancel");
    await advance(70_000);
    expect(sent("poll").map(({ signal }) => signal.aborted)).toEqual([true]);
    expect(sent("cancel")[0]?.body).toEqual({ action: "cancel", ticket: TICKET });
    expect(alerts()).toEqual([]);
  });

  test("a page that cannot be opened leaves the code on the screen", async () => {
    await begin();
    await press("Open Microsoft sign-in");
    expect(alerts()).toEqual([FAILED]);
    screen.getByText("WXYZ");
  });

  test.each([
    [reply(400, { error: "Declined" }), "Declined"],
    [reply(500), FAILED],
  ])("a refused poll ends the sign-in with its text", async (answer, text) => {
    await begin({}, [answer]);
    await advance(5000);
    expect(alerts()).toEqual([text]);
    button("Sign in with Microsoft");
  });

  test.each([
    [503, ["API: HTTP 503"]],
    [401, []],
  ])("a token whose account answers %i is logged out again", async (status, texts) => {
    const { core, bridge } = await begin({}, [SIGNED_IN]);
    core.routes["GET /auth/me"] = reply(status);
    await advance(5000);
    expect(core.seen("POST /auth/logout")).toMatchObject([{ token: TOKEN }]);
    expect(bridge.seen("save_hub_session")).toEqual([]);
    expect(alerts()).toEqual(texts);
  });

  test("a keyring that fails does not stop the sign-in", async () => {
    const { bridge } = await begin({}, [SIGNED_IN]);
    bridge.handlers.save_hub_session = refuse;
    await advance(5000);
    expect(signedIn()).toBe(true);
    expect(alerts()).toEqual(["Could not change saved sign-in on this device. Close"]);
    fireEvent.click(button("Close"));
    expect(alerts()).toEqual([]);
  });
});

test("only a 401 of the periodic check ends the session, and every poll with it", async () => {
  const { core, bridge } = await startApp();
  core.routes["GET /auth/me"] = reply(500);
  await advance(30_000);
  core.routes["GET /auth/me"] = reply(401);
  await advance(29_999);
  expect(signedIn()).toBe(true);
  await advance(1);
  expect(signedIn()).toBe(false);
  expect(bridge.seen("forget_hub_session")).toEqual([{ token: TOKEN }]);

  const activity = () => [core.requests, bridge.seen("runtime_session_status"), bridge.seen("shell.list_folder")];
  const before = activity().map((calls) => calls.length);
  await advance(60_000);
  expect(activity().map((calls) => calls.length)).toEqual(before);
});

test.each([
  { server: 401, device: true, stays: false, texts: [] },
  { server: 200, device: false, stays: false, texts: [] },
  {
    server: 500,
    device: true,
    stays: false,
    texts: ["Signed out on this device. The server could not end the session."],
  },
  { server: 500, device: false, stays: true, texts: ["Could not sign out. Try again. Close"] },
])("signing out with $server from the server, token removed: $device", async ({ server, device, stays, texts }) => {
  await startApp({ "POST /auth/logout": reply(server) }, device ? {} : { forget_hub_session: refuse });
  await chooseFromAccountMenu("Sign out");
  expect(signedIn()).toBe(stays);
  expect(alerts()).toEqual(texts);
});
