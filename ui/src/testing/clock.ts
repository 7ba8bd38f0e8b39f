import { vi } from "vitest";

/** Moves the fake clock on, and lets every answer, drawing and effect that is due happen. */
export async function advance(ms = 0): Promise<void> {
  await vi.advanceTimersByTimeAsync(0);
  await vi.advanceTimersByTimeAsync(ms);
}

/** An answer that the test gives when it chooses. */
export function deferred<T = unknown>() {
  let resolve!: (value: T) => void;
  let reject!: (failure: unknown) => void;
  const promise = new Promise<T>((...settlers) => {
    [resolve, reject] = settlers;
  });
  return { promise, resolve, reject };
}

/** An answer that never comes. */
export const never = () => new Promise<never>(() => {});
