import { expect } from "vitest";
import { type App, test, walkEveryScreen } from "./harness";

/**
 * Runs in the page. Lays every flex box out without its gaps, under the document class that the page sets where
 * flex boxes have none, as the web view of macOS 11.0 to 11.2 does. Grids keep their gaps there. Answers, of the
 * neighbours in each flex box that had a gap, those that now touch (on one line and less than a pixel apart, or one
 * above the other and less than a pixel apart) and those that have moved by more than a pixel from where the gaps put
 * them. Text beside an element is a child of its own, and counts. A box's own height may differ, since the fallback
 * of a wrapping box carries its last row's gap inside it.
 */
const LAID_OUT_WITHOUT_GAPS = `
  const gapped = [...document.querySelectorAll("*")].flatMap((box) => {
    const style = getComputedStyle(box);
    const gaps = { row: parseFloat(style.rowGap) || 0, column: parseFloat(style.columnGap) || 0 };
    return style.display.endsWith("flex") && (gaps.row || gaps.column) ? [{ box, gaps }] : [];
  });

  const shown = (rect) => rect.width > 0 && rect.height > 0;
  const rectOf = (node) => {
    if (node.nodeType === Node.ELEMENT_NODE) return node.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(node);
    return range.getBoundingClientRect();
  };
  const childrenOf = (box) => [...box.childNodes].filter((node) =>
    node.nodeType === Node.TEXT_NODE ? node.textContent.trim() !== ""
      : node.nodeType === Node.ELEMENT_NODE && !["absolute", "fixed"].includes(getComputedStyle(node).position));
  const laidOut = (items) => items.map((node) => ({ node, rect: rectOf(node) })).filter(({ rect }) => shown(rect));
  const name = (node) => node.nodeType === Node.TEXT_NODE ? JSON.stringify(node.textContent.trim())
    : node.localName + [...node.classList].map((name) => "." + name).join("");
  const text = (node) => node.textContent.replace(/\\s+/g, " ").trim().slice(0, 40);

  const withGaps = gapped.map(({ box }) => laidOut(childrenOf(box)));
  for (const { box } of gapped) box.style.setProperty("gap", "0", "important");
  document.documentElement.classList.add("no-flex-gap");

  const touching = [];
  const moved = [];
  gapped.forEach(({ box, gaps }, at) => {
    const items = laidOut(childrenOf(box));
    items.forEach((a, index) => items.slice(index + 1).forEach((b) => {
      const apart = {
        x: Math.max(b.rect.left - a.rect.right, a.rect.left - b.rect.right),
        y: Math.max(b.rect.top - a.rect.bottom, a.rect.top - b.rect.bottom),
      };
      const sideBySide = gaps.column && apart.y < 0 && apart.x < 1;
      const stacked = gaps.row && apart.x < 0 && apart.y < 1;
      if (sideBySide || stacked) touching.push(name(box) + ": " + name(a.node) + " | " + name(b.node) + " (" + text(box) + ")");
    }));
    for (const { node, rect } of withGaps[at]) {
      const now = items.find((item) => item.node === node)?.rect;
      const shift = now && Math.max(...["left", "top", "width"].map((side) => Math.abs(now[side] - rect[side])));
      if (!now || shift > 1) moved.push(name(box) + ": " + name(node) + " by " + (now ? Math.round(shift) + " px" : "all"));
    }
  });
  return { touching, moved };`;

const RESTORE_GAPS = `
  document.documentElement.classList.remove("no-flex-gap");
  for (const box of document.querySelectorAll("*")) box.style.removeProperty("gap");`;

interface Departures {
  touching: string[];
  moved: string[];
}

const SIZES = [
  { size: "the window's first size", width: 0, height: 0 },
  { size: "its smallest", width: 780, height: 650 },
];

test.for(SIZES)(
  "where flex boxes have no gaps, the children of one that has them neither touch nor move, at %s",
  async ({ size, width, height }, { open, world }) => {
    const departures: Record<string, Departures> = {};
    const slug = (screen: string) => `${screen}${width ? "-smallest" : ""}`.replaceAll(" ", "-");
    const sized = async (options: { signedIn?: boolean }): Promise<App> => {
      const app = await open(options);
      if (width) await app.resize(width, height);
      return app;
    };
    await walkEveryScreen(sized, world, async (app, screen) => {
      expect(await app.run("return document.documentElement.classList.contains('no-flex-gap');")).toBe(false);
      await app.screenshot(`${slug(screen)}-with-gaps`);
      departures[screen] = await app.run<Departures>(LAID_OUT_WITHOUT_GAPS);
      await app.screenshot(`${slug(screen)}-without-gaps`);
      await app.run(RESTORE_GAPS);
    });
    const none = { touching: [], moved: [] };
    expect(departures, size).toEqual(Object.fromEntries(Object.keys(departures).map((screen) => [screen, none])));
  },
);
