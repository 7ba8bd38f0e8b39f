import { expect, test, vi } from "vitest";
import { playerMetrics } from "./metrics";
import { playerRecord } from "./playerRecord";

const values = (minecraft: object, language = "en-GB") =>
  playerMetrics(playerRecord({ minecraft }), language).map(({ value }) => value);

test.each([
  [{}, /^—$/],
  [{ playedSeconds: 59 }, /^<\u00a01\u00a0min$/],
  [{ playedSeconds: 3599, metrics: { playTimeSeconds: "many" } }, /^59\u00a0mins?$/],
  [{ playedSeconds: 59, metrics: { playTimeSeconds: 3600 } }, /^1\u00a0hr 0\u00a0mins?$/],
])("the play time of %j", (minecraft, text) => {
  expect(values(minecraft)[0]).toMatch(text);
});

test("numbers follow the language, and zero is a number", () => {
  const metrics = { blocksMined: 48_213, distanceWalked: 1.5, mobsDefeated: "9", deaths: 0 };
  expect(values({ metrics }, "cs-CZ").slice(1)).toEqual(["48\u00a0213", "1,5\u00a0m", "—", "0"]);
});

test("a web view without unit formatting shows the unit symbols", () => {
  const format = Number.prototype.toLocaleString;
  vi.spyOn(Number.prototype, "toLocaleString").mockImplementation(function (this: number, language, options) {
    if (options?.style === "unit") throw new RangeError("style must be either decimal, percent, or currency");
    return format.call(this, language, options);
  });
  expect(values({ playedSeconds: 7 * 3600 + 5 * 60 }, "cs-CZ")[0]).toBe("7\u00a0h 5\u00a0min");
  expect(values({ playedSeconds: 30 })[0]).toBe("<\u00a01\u00a0min");
});
