import type { RefObject } from "preact";
import { useLayoutEffect } from "preact/hooks";

/** The banner floats this far above the bottom edge; as much again is kept above it. */
const MARGIN_PX = 20;
const PROPERTY = "--update-banner-space";

/**
 * Keeps the bottom of the window, as tall as the banner and its margins, free of the page while the banner is
 * drawn, so that it covers none of the page's controls. The banner's height changes as it wraps or shows an error.
 */
export function useReservedSpace(banner: RefObject<HTMLElement>): void {
  useLayoutEffect(() => {
    const element = banner.current;
    if (!element) return;
    const { style } = document.documentElement;
    // Rounded up, since a banner of a fraction more than whole pixels would otherwise lose the fraction off its margin.
    const height = () => Math.ceil(element.getBoundingClientRect().height);
    const reserve = () => style.setProperty(PROPERTY, `${height() + 2 * MARGIN_PX}px`);
    const observer = new ResizeObserver(reserve);
    reserve();
    observer.observe(element);
    return () => {
      observer.disconnect();
      style.removeProperty(PROPERTY);
    };
  }, []);
}
