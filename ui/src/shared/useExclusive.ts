import { useRef, useState } from "preact/hooks";

/**
 * Admits one piece of work at a time. `run` resolves with false, having done nothing, while another is under way.
 * `running` only follows at the next drawing, which is too late to stop a double click.
 */
export function useExclusive() {
  const taken = useRef(false);
  const [running, setRunning] = useState(false);

  async function run(work: () => Promise<unknown>): Promise<boolean> {
    if (taken.current) return false;
    taken.current = true;
    setRunning(true);
    try {
      await work();
      return true;
    } finally {
      taken.current = false;
      setRunning(false);
    }
  }

  return { running, run };
}
