import { expect, test } from "vitest";
import { holdBackOverscroll } from "./overscroll";

/** A list of 300 pixels in a box of 100, scrolled to `top`, with one entry in it. */
function listScrolledTo(top: number) {
  const list = document.createElement("div");
  list.style.overflowY = "auto";
  Object.defineProperties(list, { scrollHeight: { value: 300 }, clientHeight: { value: 100 } });
  list.scrollTop = top;
  const entry = document.createElement("button");
  list.append(entry);
  document.body.append(list);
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
])("a wheel %s of a list is held back only at an end", (_, top, deltaY, deltaX, held) => {
  expect(wheel(listScrolledTo(top), deltaY, deltaX)).toBe(held);
});

test("a wheel where nothing scrolls is held back, so that the document stays still", () => {
  const text = document.createElement("p");
  document.body.append(text);
  expect(wheel(text, 10)).toBe(true);
});
