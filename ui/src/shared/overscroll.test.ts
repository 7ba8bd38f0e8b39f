import { expect, test } from "vitest";
import { holdBackOverscroll } from "./overscroll";

/** A box of 100 pixels that holds 300, scrolled to `top`, and that keeps its scroll to itself where `keeps`. */
function scroller(top: number, keeps: boolean, parent: HTMLElement = document.body): HTMLElement {
  const box = document.createElement("div");
  box.style.overflowY = "auto";
  box.style.setProperty("--keeps-scroll", keeps ? "yes" : "no");
  Object.defineProperties(box, { scrollHeight: { value: 300 }, clientHeight: { value: 100 } });
  box.scrollTop = top;
  parent.append(box);
  return box;
}

function entryIn(box: HTMLElement): HTMLElement {
  const entry = document.createElement("button");
  box.append(entry);
  return entry;
}

function wheel(target: HTMLElement, deltaY: number, deltaX = 0): boolean {
  const event = new WheelEvent("wheel", { deltaY, deltaX, bubbles: true, cancelable: true });
  target.addEventListener("wheel", holdBackOverscroll, { once: true });
  target.dispatchEvent(event);
  return event.defaultPrevented;
}

test.each([
  ["up at the top", 0, -10, 0, true],
  ["down at the top", 0, 10, 0, false],
  ["up in the middle", 100, -10, 0, false],
  ["down at the bottom", 200, 10, 0, true],
  ["sideways at the bottom", 200, 2, 10, false],
])("a wheel %s of a list that keeps its scroll is held back only at an end", (_, top, deltaY, deltaX, held) => {
  expect(wheel(entryIn(scroller(top, true)), deltaY, deltaX)).toBe(held);
});

test.each([
  ["goes on to a scroller around it that can take it", 100, false],
  ["is held back where the scroller around it is at its end too", 200, true],
])("a wheel at the end of a box that lets its scroll go on %s", (_, outerTop, held) => {
  const inner = scroller(200, false, scroller(outerTop, true));
  expect(wheel(entryIn(inner), 10)).toBe(held);
});

test("a wheel where nothing scrolls is held back, so that the document stays still", () => {
  const text = document.createElement("p");
  document.body.append(text);
  expect(wheel(text, 10)).toBe(true);
});
