import { useState } from "preact/hooks";
import type { Case } from "./useCases";

/** What the detail shows: the form for a new case, or one of `items`, which is kept by its id across polls. */
export function useSelection<Item extends Case>(items: Item[], initiallyCreating = false) {
  const [{ creating, id }, setState] = useState<{ creating: boolean; id?: string }>({ creating: initiallyCreating });
  return {
    creating,
    selected: items.find((item) => item.id === id),
    select: (item: Item) => setState({ creating: false, id: item.id }),
    startCreating: () => setState({ creating: true }),
  };
}
