import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { expect } from "vitest";
import { test, walkEveryScreen } from "./harness";

const AXE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** Runs in the page: the rules that axe-core finds broken, each with the elements that break it. */
const AUDIT = `
  if (!window.axe) new Function(arguments[0])();
  const { violations } = await axe.run(document, { resultTypes: ["violations"] });
  return violations
    .filter(({ impact }) => impact === "critical" || impact === "serious")
    .map(({ id, impact, nodes }) => impact + " " + id + ": " + nodes.map(({ target }) => target.join(" ")).join(", "));`;

test("assistive technology finds no critical or serious fault on any screen or form", async ({ open, world }) => {
  const faults: Record<string, string[]> = {};
  await walkEveryScreen(open, world, async (app, screen) => {
    faults[screen] = await app.run<string[]>(AUDIT, AXE);
  });
  expect(faults).toEqual(Object.fromEntries(Object.keys(faults).map((screen) => [screen, []])));
});
