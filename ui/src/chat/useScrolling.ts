import { createRef } from "preact";
import { useEffect, useState } from "preact/hooks";
import { elementId } from "./chatMessage";

const NEAR_BOTTOM_PX = 48;
const HIGHLIGHT_MS = 1800;

/** Where the feed stands. It follows new messages until the player scrolls away. `scroller` keeps its identity. */
export function useScrolling() {
  const [atBottom, setAtBottom] = useState(true);
  // An object, so that a second jump to the same message restarts the timer.
  const [highlight, setHighlight] = useState<{ id: string } | null>(null);
  const [scroller] = useState(() => createScroller(setAtBottom, (id) => setHighlight({ id })));

  useEffect(() => {
    if (!highlight) return;
    const timer = setTimeout(() => setHighlight(null), HIGHLIGHT_MS);
    return () => clearTimeout(timer);
  }, [highlight]);

  return { scroller, atBottom, highlightedId: highlight?.id };
}

/** Before Safari 15 a focus scrolls whatever `preventScroll` says, so the feed is put back before anything is drawn. */
function focusInPlace(message: HTMLElement, feed: HTMLElement) {
  const top = feed.scrollTop;
  message.focus({ preventScroll: true });
  feed.scrollTop = top;
}

function createScroller(setAtBottom: (atBottom: boolean) => void, highlight: (id: string) => void) {
  const feed = createRef<HTMLDivElement>();
  let sticking = true;

  function settle(nearBottom: boolean) {
    sticking = nearBottom;
    setAtBottom(nearBottom);
  }

  function onScroll() {
    const element = feed.current;
    if (element) settle(element.scrollHeight - element.scrollTop - element.clientHeight < NEAR_BOTTOM_PX);
  }

  function toBottom() {
    if (feed.current) feed.current.scrollTop = feed.current.scrollHeight;
    settle(true);
  }

  /** For after the feed's content or height has changed. */
  function follow() {
    if (sticking) toBottom();
  }

  function jumpTo(id: string) {
    const message = document.getElementById(elementId(id));
    if (!message) return;
    sticking = false;
    const calm = matchMedia("(prefers-reduced-motion: reduce)").matches;
    if (feed.current) focusInPlace(message, feed.current);
    // Safari 14.1 cannot be relied on to centre with scrollIntoView.
    feed.current?.scrollTo({
      top: message.offsetTop - (feed.current.clientHeight - message.offsetHeight) / 2,
      behavior: calm ? "auto" : "smooth",
    });
    highlight(id);
  }

  return { feed, onScroll, toBottom, follow, jumpTo };
}
