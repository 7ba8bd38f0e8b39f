/** The style sheets mark each box that keeps its scroll to itself, since an engine that lacks the property drops it. */
const KEEPS_SCROLL = "--keeps-scroll";

/** Whether the element scrolls up and down by itself. */
function scrollsVertically(element: Element): boolean {
  const { overflowY } = getComputedStyle(element);
  return (overflowY === "auto" || overflowY === "scroll") && element.scrollHeight > element.clientHeight;
}

function canScroll(scroller: Element, deltaY: number): boolean {
  return deltaY < 0 ? scroller.scrollTop > 0 : scroller.scrollTop + scroller.clientHeight < scroller.scrollHeight - 1;
}

function keepsItsScroll(scroller: Element): boolean {
  return getComputedStyle(scroller).getPropertyValue(KEEPS_SCROLL).trim() === "yes";
}

/**
 * A wheel goes on outward from a scroller at its end, as it would anyway, until a scroller takes it. It is held back at
 * a scroller that keeps its scroll to itself, and where nothing would take it, so that the document stays still.
 */
export function holdBackOverscroll(event: WheelEvent): void {
  if (Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
  for (let element = event.target instanceof Element ? event.target : null; element; element = element.parentElement) {
    if (!scrollsVertically(element)) continue;
    if (canScroll(element, event.deltaY)) return;
    if (keepsItsScroll(element)) break;
  }
  event.preventDefault();
}

/**
 * The style sheets keep some lists' scroll to themselves, and the document still: `overscroll-behavior`, which the
 * web view of macOS 11 ignores until Safari 16. There the wheel is held back where that would have kept it.
 */
export function containOverscroll(): void {
  if (CSS.supports("overscroll-behavior", "contain")) return;
  document.addEventListener("wheel", holdBackOverscroll, { passive: false });
}
