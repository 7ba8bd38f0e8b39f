import { expect, test } from "vitest";
import { advance, never, showHook } from "../testing";
import { type PollOptions, usePoll } from "./usePoll";

async function pollWithoutAnswers(options: PollOptions) {
  const signals: AbortSignal[] = [];
  const view = await showHook(() =>
    usePoll(options, (signal) => {
      signals.push(signal);
      return never();
    }),
  );
  return { ...view, aborted: () => signals.map((signal) => signal.aborted) };
}

test.each([
  ["skip", [false]],
  ["allow", [false, false, false]],
  ["replace", [true, true, false]],
] as const)("overlap %s", async (overlap, aborted) => {
  const poll = await pollWithoutAnswers({ everyMs: 1000, overlap });
  await advance(2000);
  expect(poll.aborted()).toEqual(aborted);
});

test("leaving aborts what runs and starts nothing more", async () => {
  const poll = await pollWithoutAnswers({ everyMs: 1000, overlap: "allow" });
  poll.unmount();
  poll.result.current.run();
  await advance(5000);
  expect(poll.aborted()).toEqual([true]);
});

test("a failed run does not hold up the next", async () => {
  let runs = 0;
  await showHook(() => usePoll({ everyMs: 1000, overlap: "skip" }, () => Promise.reject(++runs)));
  await advance(2000);
  expect(runs).toBe(3);
});
