import { fireEvent, screen } from "@testing-library/preact";
import { h, options } from "preact";
import { describe, expect, onTestFinished, test, vi } from "vitest";
import { WEBSOCKET_URL } from "../shared/config";
import {
  advance,
  alerts,
  button,
  deferred,
  fakeCore,
  fakeSockets,
  field,
  fill,
  never,
  press,
  reply,
  show,
  TOKEN,
  texts,
} from "../testing";
import Communication from "./Communication";

const LIST = "GET /communication?channel=public";
const POST = "POST /communication";
const COMPOSER = "Write a message…";

const channel = (...messages: object[]) => ({
  interactions: true,
  public: messages.map((message, id) => ({ id, author: "ann", text: "hi", time: "2026-05-04T12:00", ...message })),
});
const shown = () => texts(".server-chat-copy p");
const status = () => texts(".server-chat-status")[0];
const offline = () => Promise.reject(new TypeError("Load failed"));

async function showChat(list: object = channel({})) {
  const sockets = fakeSockets();
  const core = fakeCore({ [LIST]: list, [POST]: {} });
  const view = await show(h(Communication, {}));
  /** Tells the page over the socket that the chat has changed. */
  async function announce(next: object) {
    core.routes[LIST] = next;
    sockets.at(-1)?.onmessage?.();
    await advance();
  }
  return { core, sockets, view, announce, posted: () => core.seen(POST).map(({ body }) => body) };
}

async function key(init: KeyboardEventInit & { keyCode?: number }) {
  const allowed = fireEvent.keyDown(field(COMPOSER), init);
  await advance();
  return allowed;
}

describe("the connection", () => {
  test("sends the token, reopens 2.5 s after a close, and ends with the page", async () => {
    const { core, sockets, view } = await showChat();
    sockets[0]?.onopen?.();
    expect(sockets[0]).toMatchObject({ url: WEBSOCKET_URL, sent: [`{"token":"${TOKEN}"}`] });

    sockets[0]?.close();
    await advance(2499);
    expect(sockets).toHaveLength(1);
    await advance(1);
    expect(sockets).toHaveLength(2);

    view.unmount();
    await advance(60_000);
    expect(sockets.map(({ closed }) => closed)).toEqual([true, true]);
    expect(core.requests).toHaveLength(1);
  });

  test("skips announcements during a refresh, goes offline on its time-out, and recovers by the timer", async () => {
    const { core, announce } = await showChat();
    await announce(never);
    await announce(channel({ text: "later" }));
    expect([status(), core.requests.length]).toEqual(["Live", 2]);
    await advance(7000);
    expect([status(), shown()]).toEqual(["Reconnecting…", ["hi"]]);
    await advance(3000);
    expect([status(), shown()]).toEqual(["Live", ["later"]]);
  });

  test.each([
    [never, "Loading…"],
    [reply(503), "Chat could not be loaded."],
    [{ public: "broken" }, "No messages yet."],
  ])("says why the feed is empty", async (list, text) => {
    await showChat(list);
    expect(texts(".server-chat-empty")).toEqual([text]);
  });
});

describe("the feed", () => {
  test("separates days, and lets only a quote of a listed message jump", async () => {
    await showChat(
      channel(
        { time: "2026-05-03T23:59", author: "𐐨va", text: "<b>first</b>" },
        { reply: { id: 0, author: "eva", text: "listed" } },
        { reply: { id: "gone", author: "eva", text: "too old" } },
        { replyUnavailable: true, time: "broken" },
      ),
    );
    expect(texts(".server-chat-day")).toEqual(["3 May 2026", "4 May 2026", "—"]);
    expect([texts(".server-chat-avatar")[0], shown()[0]]).toEqual(["𐐀", "<b>first</b>"]);
    expect(texts("div.server-chat-quote")).toEqual(["evatoo old", "Original message unavailable"]);

    await press(/listed/);
    expect(document.activeElement?.id).toBe("chat-message-0");
    await advance(1000);
    await press(/listed/);
    await advance(1799);
    expect(texts(".highlighted p")).toEqual(["<b>first</b>"]);
    await advance(1);
    expect(texts(".highlighted")).toEqual([]);
  });

  test("follows new messages only while the player is near the bottom", async () => {
    const { announce } = await showChat();
    const feed = screen.getByRole("log");
    Object.defineProperties(feed, { scrollHeight: { value: 1000 }, clientHeight: { value: 400 } });

    fireEvent.scroll(feed, { target: { scrollTop: 553 } });
    await announce(channel({}, {}));
    expect([feed.scrollTop, texts(".server-chat-jump")]).toEqual([1000, []]);

    fireEvent.scroll(feed, { target: { scrollTop: 552 } });
    await announce(channel({}, {}, {}));
    expect(feed.scrollTop).toBe(552);
    await press("Latest messages");
    expect([feed.scrollTop, texts(".server-chat-jump")]).toEqual([1000, []]);
  });

  test("of 500 messages, a keystroke or a scroll draws none, and a refresh only the new one", async () => {
    const history = Array.from({ length: 500 }, () => ({}));
    const { announce } = await showChat(channel(...history));
    const drawn: unknown[] = [];
    const { vnode } = options;
    options.vnode = (node) => {
      if (node.type === "article") drawn.push(node);
      vnode?.(node);
    };
    onTestFinished(() => {
      options.vnode = vnode;
    });

    fill(COMPOSER, "a");
    const feed = document.querySelector(".server-chat-feed") as HTMLElement;
    fireEvent.scroll(Object.defineProperty(feed, "scrollHeight", { value: 30_000 }));
    expect([drawn.length, texts(".server-chat-jump").length]).toEqual([0, 1]);
    await announce(channel(...history, {}));
    expect(drawn).toHaveLength(1);
  });

  test("loads avatars four at a time, and releases them when the set of authors changes", async () => {
    vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:face");
    const release = vi.spyOn(URL, "revokeObjectURL").mockReturnValue();
    const { core, announce } = await showChat(channel());
    const first = deferred();
    const path = (id: string) => `GET /communication/avatar/${id}`;
    for (const id of "abcdef") core.routes[path(id)] = id === "a" ? first.promise : never;
    const asked = () => core.requests.flatMap(({ route }) => route.split(path(""))[1] ?? []).join("");
    const authors = (ids: string) => channel(...[...ids].map((avatarId) => ({ avatarId })));

    await announce(authors("fedcbaa"));
    expect(asked()).toBe("abcd");
    first.resolve(reply(200, "picture", "image/jpeg"));
    await announce(authors("abcdefa"));
    expect([asked(), texts(".server-chat-avatar img").length]).toEqual(["abcde", 2]);

    await announce(authors("b"));
    expect([asked(), release.mock.calls]).toEqual(["abcdeb", [["blob:face"]]]);
  });
});

describe("the composer", () => {
  test("sends on Enter alone, trimmed, and clears itself even after a trailing blank", async () => {
    const { posted } = await showChat();
    fill(COMPOSER, "   ");
    await key({ key: "Enter" });
    expect(texts(".server-chat-hint span")[1]).toBe("3/500");

    fill(COMPOSER, "hello ");
    for (const other of [{ shiftKey: true }, { isComposing: true }, { keyCode: 229 }]) {
      expect(await key({ key: "Enter", ...other })).toBe(true);
    }
    expect(await key({ key: "Enter" })).toBe(false);
    expect(posted()).toEqual([{ action: "send", channel: "public", text: "hello" }]);
    expect(field(COMPOSER).value).toBe("");
  });

  test("sends one at a time, keeps what is typed meanwhile, and replaces a refresh under way", async () => {
    const { core, announce, posted } = await showChat();
    const [stale, answer] = [deferred(), deferred()];
    await announce(stale.promise);
    Object.assign(core.routes, { [POST]: answer.promise, [LIST]: channel({}, { text: "one" }) });
    await press("Reply");
    fill(COMPOSER, "one");
    await key({ key: "Enter" });
    fill(COMPOSER, "two");
    await key({ key: "Enter" });

    answer.resolve({});
    await advance();
    stale.resolve(channel({}));
    await advance();
    expect(posted()).toEqual([{ action: "send", channel: "public", text: "one", replyTo: "0" }]);
    expect([shown(), status()]).toEqual([["hi", "one"], "Live"]);
    expect([field(COMPOSER).value, texts(".server-chat-reply-draft")]).toEqual(["two", []]);
  });

  test.each([
    [reply(403), false, "Chat is muted for this account."],
    [reply(404), true, "Original message unavailable"],
    [reply(404), false, "Message could not be sent."],
    [offline, true, "Message could not be sent."],
  ])("keeps a refused message and says why", async (answer, replying, text) => {
    const { core } = await showChat();
    core.routes[POST] = answer;
    if (replying) await press("Reply");
    fill(COMPOSER, "hello");
    await press("Send");
    expect([alerts(), field(COMPOSER).value]).toEqual([[text], "hello"]);
    expect(texts(".server-chat-reply-draft")).toHaveLength(replying ? 1 : 0);
    expect(document.activeElement).toBe(field(COMPOSER));
  });

  test("a reply left over when interactions end blocks sending until it is cancelled", async () => {
    const { announce } = await showChat();
    await press("Reply");
    fill(COMPOSER, "hello");
    await announce({ ...channel({}), interactions: "yes" });
    expect([texts(".server-chat-actions"), button("Send").disabled]).toEqual([[], true]);
    await key({ key: "Escape" });
    expect(button("Send").disabled).toBe(false);
  });
});

describe("a heart", () => {
  const heart = () => {
    const { textContent, disabled, attributes } = button(/^Heart reaction/);
    const [name, pressed] = ["aria-label", "aria-pressed"].map(
      (attribute) => attributes.getNamedItem(attribute)?.value,
    );
    return { count: textContent, name, pressed, disabled };
  };

  test.each([
    { answer: () => ({}), errors: [], refreshes: 2, after: { count: "1,001", pressed: "true" } },
    { answer: () => reply(403), errors: ["Chat is muted for this account."], refreshes: 2, after: { count: "1,001" } },
    {
      answer: offline,
      errors: ["Reaction could not be saved."],
      refreshes: 1,
      after: { count: "999", pressed: "false" },
    },
  ])("shows at once, then gives way to the server's state", async ({ answer, errors, refreshes, after }) => {
    const { core, posted } = await showChat(channel({ hearts: 999 }));
    const pause = deferred<void>();
    Object.assign(core.routes, {
      [POST]: () => pause.promise.then(answer),
      [LIST]: channel({ hearts: 1001, hearted: true }),
    });
    await press(/^Heart reaction/);
    expect(heart()).toEqual({ count: "1,000", name: "Heart reaction, 1,000", pressed: "true", disabled: true });
    expect(posted()).toEqual([{ action: "heart", id: "0", active: true }]);

    pause.resolve();
    await advance();
    expect(heart()).toMatchObject({ ...after, disabled: false });
    expect([alerts(), core.seen(LIST).length]).toEqual([errors, refreshes]);
  });
});
