/**
 * Marks the document "no-flex-gap" where flex boxes lay out without their gaps, as in the web view of macOS 11.0
 * to 11.2. There the build's fallback (ui/flexGapFallback.ts) spaces their children by margins; no style query can tell.
 */
export function markMissingFlexGap(): void {
  const probe = document.createElement("div");
  probe.style.cssText = "display: flex; flex-direction: column; row-gap: 1px; position: absolute; visibility: hidden";
  probe.append(document.createElement("div"), document.createElement("div"));
  document.body.append(probe);
  // Two empty children are one pixel apart where the gap is laid out, and nothing at all where it is not.
  const missing = probe.scrollHeight === 0;
  probe.remove();
  document.documentElement.classList.toggle("no-flex-gap", missing);
}
