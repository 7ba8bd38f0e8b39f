import { useEffect, useRef, useState } from "preact/hooks";

export interface PollOptions {
  everyMs: number;
  /** What a tick does while an earlier run is under way: nothing, run beside it, or abort it and run. */
  overlap: "skip" | "allow" | "replace";
  /** False waits one period before the first run. */
  immediate?: boolean;
  /** False holds the poll, as if the component were not mounted. */
  enabled?: boolean;
  /** The poll aborts its runs and starts afresh whenever this value changes. */
  restartOn?: unknown;
}

export interface Poll {
  /** An extra tick, now. Resolves when its run has ended. */
  run(overlap?: PollOptions["overlap"]): Promise<void>;
}

type Task = (signal: AbortSignal) => Promise<unknown>;

/**
 * Runs `task` periodically while the component is mounted. Its signal aborts when the outcome must no longer
 * count. A run that fails is ignored: the next tick tries again.
 */
export function usePoll(options: PollOptions, task: Task): Poll {
  const { everyMs, immediate = true, enabled = true, restartOn } = options;
  const latest = useRef({ options, task });
  latest.current = { options, task };
  const [poller] = useState(() => createPoller(() => latest.current));

  useEffect(() => (enabled ? poller.start(everyMs, immediate) : undefined), [everyMs, immediate, enabled, restartOn]);
  return poller;
}

function createPoller(current: () => { options: PollOptions; task: Task }) {
  const running = new Set<AbortController>();
  let started = false;

  function abortAll() {
    for (const controller of running) controller.abort();
    running.clear();
  }

  async function run(overlap = current().options.overlap) {
    if (!started || (overlap === "skip" && running.size > 0)) return;
    if (overlap === "replace") abortAll();
    const controller = new AbortController();
    running.add(controller);
    await current()
      .task(controller.signal)
      .catch(() => {});
    running.delete(controller);
  }

  function start(everyMs: number, immediate: boolean) {
    started = true;
    const timer = setInterval(() => run(), everyMs);
    if (immediate) run();
    return () => {
      started = false;
      clearInterval(timer);
      abortAll();
    };
  }

  return { run, start };
}
