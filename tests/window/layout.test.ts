import { expect } from "vitest";
import { test, walkEveryScreen } from "./harness";

/**
 * Runs in the page. Lays every flex box out without its gaps, under the document class that the page sets where
 * flex boxes have none, as the web view of macOS 11.0 to 11.2 does. Grids keep their gaps there. Answers the pairs of
 * neighbours in a flex box that had a gap that now touch: on one line and less than a pixel apart, or one above the
 * other and less than a pixel apart. Text beside an element is a child of its own, and counts.
 */
const TOUCHING_WITHOUT_GAPS = `
  const gapped = [...document.querySelectorAll("*")].flatMap((box) => {
    const style = getComputedStyle(box);
    const gaps = { row: parseFloat(style.rowGap) || 0, column: parseFloat(style.columnGap) || 0 };
    return style.display.endsWith("flex") && (gaps.row || gaps.column) ? [{ box, gaps }] : [];
  });
  for (const { box } of gapped) box.style.setProperty("gap", "0", "important");
  document.documentElement.classList.add("no-flex-gap");

  const shown = (rect) => rect.width > 0 && rect.height > 0;
  const itemsOf = (box) => [...box.childNodes].flatMap((node) => {
    if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) {
      const range = document.createRange();
      range.selectNodeContents(node);
      return [{ node, rect: range.getBoundingClientRect() }];
    }
    if (node.nodeType !== Node.ELEMENT_NODE || ["absolute", "fixed"].includes(getComputedStyle(node).position)) return [];
    return [{ node, rect: node.getBoundingClientRect() }];
  }).filter(({ rect }) => shown(rect));
  const name = (node) => node.nodeType === Node.TEXT_NODE ? JSON.stringify(node.textContent.trim())
    : node.localName + [...node.classList].map((name) => "." + name).join("");
  const text = (node) => node.textContent.replace(/\\s+/g, " ").trim().slice(0, 40);

  const touching = [];
  for (const { box, gaps } of gapped) {
    const items = itemsOf(box);
    items.forEach((a, index) => items.slice(index + 1).forEach((b) => {
      const apart = {
        x: Math.max(b.rect.left - a.rect.right, a.rect.left - b.rect.right),
        y: Math.max(b.rect.top - a.rect.bottom, a.rect.top - b.rect.bottom),
      };
      const sideBySide = gaps.column && apart.y < 0 && apart.x < 1;
      const stacked = gaps.row && apart.x < 0 && apart.y < 1;
      if (sideBySide || stacked) touching.push(name(box) + ": " + name(a.node) + " | " + name(b.node) + " (" + text(box) + ")");
    }));
  }
  return touching;`;

const slug = (screen: string) => screen.replaceAll(" ", "-");

const RESTORE_GAPS = `
  document.documentElement.classList.remove("no-flex-gap");
  for (const box of document.querySelectorAll("*")) box.style.removeProperty("gap");`;

test("no two children of a flex box that has a gap touch where flex boxes have no gaps", async ({ open, world }) => {
  const touching: Record<string, string[]> = {};
  await walkEveryScreen(open, world, async (app, screen) => {
    expect(await app.run("return document.documentElement.classList.contains('no-flex-gap');")).toBe(false);
    await app.screenshot(`${slug(screen)}-with-gaps`);
    touching[screen] = await app.run<string[]>(TOUCHING_WITHOUT_GAPS);
    await app.screenshot(`${slug(screen)}-without-gaps`);
    await app.run(RESTORE_GAPS);
  });
  expect(touching).toEqual(Object.fromEntries(Object.keys(touching).map((screen) => [screen, []])));
});
