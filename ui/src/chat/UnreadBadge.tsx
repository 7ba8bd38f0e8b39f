import { useState } from "preact/hooks";
import { number, record } from "../shared/decode";
import { useApi } from "../shared/session";
import { usePoll } from "../shared/usePoll";
import "./unreadBadge.css";

const summary = record({ unread: number });

/** Counts the unseen messages. While the chat is the `active` page it hides, and keeps marking the chat read. */
export function UnreadBadge({ active }: { active: boolean }) {
  const api = useApi();
  const [count, setCount] = useState(0);

  usePoll({ everyMs: 2000, overlap: "skip", restartOn: active }, async (signal) => {
    const call = { timeoutMs: 5000, signal };
    if (active) await api.send("/communication", { ...call, body: { action: "chat-read" } });
    const { unread } = await api.json("/communication?summary=1", summary, call);
    if (!signal.aborted) setCount(unread ?? 0);
  });

  if (active || count <= 0) return null;
  return <span class="chat-unread-badge">{count > 99 ? "99+" : count}</span>;
}
