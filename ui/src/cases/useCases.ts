import { useRef, useState } from "preact/hooks";
import type { JsonCall } from "../shared/api";
import { type Decoder, list, record } from "../shared/decode";
import { useApi } from "../shared/session";
import { errorText } from "../shared/text";
import { useChanges } from "../shared/useChanges";
import { usePoll } from "../shared/usePoll";

export interface Case {
  id: string;
  status: string;
}

const CALL: JsonCall = { timeoutMs: 10_000, failure: ({ status }) => `API HTTP ${status}` };

/** The player's tickets or reports, kept fresh, and the one way to change them. */
export function useCases<Item extends Case>(path: string, decode: Decoder<Item>) {
  const api = useApi();
  const [items, setItems] = useState<Item[]>([]);
  const [error, setError] = useState("");
  const posting = useRef(false);
  const changes = useChanges();

  usePoll({ everyMs: 5000, overlap: "allow" }, async (signal) => {
    const current = changes.sending();
    try {
      const answer = await api.json(path, record({ items: list(decode) }), { ...CALL, signal });
      // A list that was asked for before a post ended may be from before it.
      if (!posting.current && current()) setItems(answer.items);
    } catch (failure) {
      setError(errorText(failure));
    }
  });

  /** Resolves with the case as the server now has it; with null if it failed, or another post is under way. */
  async function post(body: object): Promise<Item | null> {
    if (posting.current) return null;
    posting.current = true;
    changes.mark();
    try {
      const item = await api.json(path, decode, { ...CALL, body });
      setItems((earlier) => [item, ...earlier.filter(({ id }) => id !== item.id)]);
      setError("");
      return item;
    } catch (failure) {
      setError(errorText(failure));
      return null;
    } finally {
      posting.current = false;
      changes.mark();
    }
  }

  return { items, error, setError, post };
}
