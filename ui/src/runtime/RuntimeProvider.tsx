import { type ComponentChildren, createContext } from "preact";
import { useContext } from "preact/hooks";
import { ProgressProvider } from "./ProgressProvider";
import { type Runtime, useController } from "./useController";

const RuntimeContext = createContext<Runtime | null>(null);

/** Holds the one controller. Its polls redraw only the components that ask for it, not `children` as a whole. */
export function RuntimeProvider({ children }: { children?: ComponentChildren }) {
  const runtime = useController();
  return (
    <RuntimeContext.Provider value={runtime}>
      <ProgressProvider installing={runtime.installing}>{children}</ProgressProvider>
    </RuntimeContext.Provider>
  );
}

export function useRuntime(): Runtime {
  const runtime = useContext(RuntimeContext);
  if (!runtime) throw new Error("No runtime outside the main layout");
  return runtime;
}
