import { useEffect, useState } from "preact/hooks";
import { WEBSOCKET_URL } from "../shared/config";
import { useApi, useSession } from "../shared/session";
import { usePoll } from "../shared/usePoll";
import { type ChatMessage, channel, keepUnchanged } from "./chatMessage";

export type ConnectionState = "loading" | "live" | "offline";

interface Channel {
  state: ConnectionState;
  messages: ChatMessage[];
  /** The player may reply and give hearts. */
  interactions: boolean;
}

const RECONNECT_MS = 2500;

/** The public channel. The socket announces its changes, and a slow poll covers announcements that get lost. */
export function useConnection() {
  const api = useApi();
  const { token } = useSession();
  const [current, setCurrent] = useState<Channel>({ state: "loading", messages: [], interactions: false });

  const poll = usePoll({ everyMs: 10_000, overlap: "skip" }, async (signal) => {
    const answer = await api
      .json("/communication?channel=public", channel, { timeoutMs: 7000, signal })
      .catch(() => null);
    if (signal.aborted) return;
    setCurrent((earlier) =>
      answer
        ? { state: "live", messages: keepUnchanged(earlier.messages, answer.public), interactions: answer.interactions }
        : { ...earlier, state: "offline" },
    );
  });

  useEffect(() => listen(token, () => poll.run()), [token, poll]);
  return { ...current, poll };
}

/** Keeps a socket open until the returned function is called. */
function listen(token: string, onAnnouncement: () => void): () => void {
  let socket: WebSocket;
  let timer: ReturnType<typeof setTimeout> | undefined;

  function connect() {
    socket = new WebSocket(WEBSOCKET_URL);
    socket.onopen = () => socket.send(JSON.stringify({ token }));
    socket.onmessage = onAnnouncement;
    socket.onclose = () => {
      timer = setTimeout(connect, RECONNECT_MS);
    };
  }

  connect();
  return () => {
    clearTimeout(timer);
    socket.onclose = null;
    socket.close();
  };
}
