import { h } from "preact";
import { expect, test } from "vitest";
import { advance, fakeCore, never, reply, show, texts } from "../testing";
import { UnreadBadge } from "./UnreadBadge";

const SUMMARY = "GET /communication?summary=1";
const READ = "POST /communication";
const badge = () => texts(".chat-unread-badge");

test("follows the count every 2 s and keeps it through failures", async () => {
  const core = fakeCore({ [SUMMARY]: { unread: 0 } });
  await show(h(UnreadBadge, { active: false }));
  const steps: [object, string[]][] = [
    [{ unread: 0 }, []],
    [{ unread: 99 }, ["99"]],
    [{ unread: 150 }, ["99+"]],
    [reply(500), ["99+"]],
    [{ unread: "many" }, []],
  ];
  for (const [answer, shown] of steps) {
    core.routes[SUMMARY] = answer;
    await advance(2000);
    expect(badge()).toEqual(shown);
  }
  expect(core.seen(READ)).toEqual([]);
});

test("on the chat page it hides and marks the chat read first, one cycle at a time", async () => {
  const core = fakeCore({ [SUMMARY]: { unread: 3 }, [READ]: reply(500) });
  const view = await show(h(UnreadBadge, { active: false }));
  view.rerender(h(UnreadBadge, { active: true }));
  await advance();
  expect(badge()).toEqual([]);
  expect(core.requests.map(({ route, body }) => body?.action ?? route)).toEqual([SUMMARY, "chat-read", SUMMARY]);

  // Asked at 2 s and timed out at 7 s: the ticks between are skipped, and so is that cycle's summary.
  core.routes[READ] = never;
  await advance(7999);
  expect([core.seen(READ).length, core.seen(SUMMARY).length]).toEqual([2, 2]);
});
