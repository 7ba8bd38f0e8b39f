import { cleanup } from "@testing-library/preact";
import { options } from "preact";
import { afterEach, beforeEach, vi } from "vitest";

// Effects normally wait for a frame, which would shift every timer that they start.
options.requestAnimationFrame = queueMicrotask;

// Every test of the page runs on a fake clock: nothing happens until the test calls `advance`.
beforeEach(() => {
  vi.useFakeTimers({
    now: new Date("2026-05-04T12:00:00Z"),
    toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
  });
});

afterEach(() => {
  cleanup();
  localStorage.clear();
  vi.useRealTimers();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});
