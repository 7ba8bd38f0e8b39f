import { useRef } from "preact/hooks";

/**
 * Tells the answers to requests that were sent before the latest change from the rest: a list that was asked
 * for before a post may arrive after it, and would take the new item away again.
 */
export function useChanges() {
  const count = useRef(0);
  return {
    /** Answers to the requests sent so far no longer count. */
    mark(): void {
      count.current += 1;
    },
    /** Call as a request is sent. The function says whether its answer still counts. */
    sending(): () => boolean {
      const sentAt = count.current;
      return () => count.current === sentAt;
    },
  };
}
