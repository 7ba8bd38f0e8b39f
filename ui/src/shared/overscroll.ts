/** Whether the element scrolls up and down by itself, rather than passing the wheel to its parents. */
function scrollsVertically(element: Element): boolean {
  const { overflowY } = getComputedStyle(element);
  return (overflowY === "auto" || overflowY === "scroll") && element.scrollHeight > element.clientHeight;
}

function scrollerAround(target: EventTarget | null): Element | null {
  for (let element = target instanceof Element ? target : null; element; element = element.parentElement)
    if (scrollsVertically(element)) return element;
  return null;
}

/** A wheel that would move its scroller past an end, or that has nothing to scroll, is held back. */
export function holdBackOverscroll(event: WheelEvent): void {
  if (Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
  const scroller = scrollerAround(event.target);
  const atEnd =
    !scroller ||
    (event.deltaY < 0
      ? scroller.scrollTop <= 0
      : scroller.scrollTop + scroller.clientHeight >= scroller.scrollHeight - 1);
  if (atEnd) event.preventDefault();
}

/**
 * The style sheets keep every list's scroll to itself, and the document still: `overscroll-behavior`, which the web
 * view of macOS 11 ignores until Safari 16. There the wheel is held back at each scroller's ends instead.
 */
export function containOverscroll(): void {
  if (CSS.supports("overscroll-behavior", "contain")) return;
  document.addEventListener("wheel", holdBackOverscroll, { passive: false });
}
