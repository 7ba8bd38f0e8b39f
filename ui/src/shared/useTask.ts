import { type Inputs, useEffect } from "preact/hooks";

/** An asynchronous effect. Its signal aborts when the inputs change or the component goes away. */
export function useTask(task: (signal: AbortSignal) => unknown, inputs: Inputs): void {
  useEffect(() => {
    const controller = new AbortController();
    task(controller.signal);
    return () => controller.abort();
  }, inputs);
}
