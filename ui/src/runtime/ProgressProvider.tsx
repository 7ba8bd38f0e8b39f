import { type ComponentChildren, createContext } from "preact";
import { useContext, useEffect, useState } from "preact/hooks";
import { invoke, type Progress } from "../shared/bridge";
import { usePoll } from "../shared/usePoll";

const NO_PROGRESS: Progress = { phase: "", current: 0, total: 0, downloadedBytes: 0 };

const ProgressContext = createContext(NO_PROGRESS);

/** Kept apart from the controller, so that a new figure redraws nothing but the progress bar. */
export function ProgressProvider({ installing, children }: { installing: boolean; children: ComponentChildren }) {
  const [progress, setProgress] = useState(NO_PROGRESS);

  usePoll({ everyMs: 500, overlap: "allow", enabled: installing }, async (signal) => {
    const answer = await invoke("runtime_install_progress");
    if (!signal.aborted) setProgress(answer);
  });
  useEffect(() => {
    if (!installing) setProgress(NO_PROGRESS);
  }, [installing]);

  return <ProgressContext.Provider value={progress}>{children}</ProgressContext.Provider>;
}

export function useProgress(): Progress {
  return useContext(ProgressContext);
}
