import { type RawData, type WebSocket, WebSocketServer } from "ws";
import type { Accounts } from "../accounts";
import type { CoreServer } from "../server";

const POLICY_VIOLATION = 1008;

/** The WebSocket that tells signed-in pages that the chat has changed. A client's first frame is its token. */
export function serveChatSockets(core: CoreServer, accounts: Accounts) {
  const server = new WebSocketServer({ noServer: true });
  const tokens = new WeakMap<WebSocket, string | undefined>();
  const isSignedIn = (socket: WebSocket) => accounts.find(tokens.get(socket)) !== undefined;

  function admit(socket: WebSocket) {
    socket.on("error", () => socket.terminate());
    socket.once("message", (frame) => {
      tokens.set(socket, tokenIn(frame));
      if (isSignedIn(socket)) socket.send(JSON.stringify({ type: "ready" }));
      else socket.close(POLICY_VIOLATION, "The session has ended.");
    });
  }

  core.onUpgrade("/ws", (request, socket, head) => server.handleUpgrade(request, socket, head, admit));

  return {
    announce(): void {
      for (const socket of [...server.clients].filter(isSignedIn))
        socket.send(JSON.stringify({ type: "chat-changed" }));
    },
    /** Breaks every connection, as a failing network does. */
    drop(): void {
      for (const socket of server.clients) socket.terminate();
    },
  };
}

function tokenIn(frame: RawData): string | undefined {
  try {
    const { token } = JSON.parse(frame.toString());
    return typeof token === "string" ? token : undefined;
  } catch {
    return undefined;
  }
}
