import { useRef, useState } from "preact/hooks";

/** Runs a task unless an earlier one is still under way, and tells whether one is. */
export function useOneAtATime() {
  const guard = useRef(false);
  const [running, setRunning] = useState(false);

  function mark(value: boolean) {
    guard.current = value;
    setRunning(value);
  }

  function run(task: () => Promise<void>) {
    if (guard.current) return;
    mark(true);
    task().finally(() => mark(false));
  }

  return [running, run] as const;
}
