import { once } from "node:events";
import type { IncomingMessage, RequestListener, ServerResponse } from "node:http";
import type { AddressInfo, Server, Socket } from "node:net";
import { buffer } from "node:stream/consumers";
import { DroppedConnection, HttpError, json, type Reply, type Request } from "./message";

export interface Listening {
  port: number;
  /** Stops listening and breaks every connection, the upgraded ones too. */
  close(): Promise<void>;
}

export async function listenOnLoopback(server: Server, port = 0): Promise<Listening> {
  const sockets = new Set<Socket>();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await once(server.listen(port, "127.0.0.1"), "listening").catch((error: NodeJS.ErrnoException) => {
    if (error.code !== "EADDRINUSE") throw error;
    throw new Error(`Port ${port} on 127.0.0.1 is taken. Stop the program that listens there, and try again.`);
  });
  return {
    port: (server.address() as AddressInfo).port,
    close() {
      for (const socket of sockets) socket.destroy();
      return new Promise((resolve) => server.close(() => resolve()));
    },
  };
}

/** Adapts a function from request to reply to Node's servers. */
export function requestListener(answer: (request: Request) => Promise<Reply>): RequestListener {
  return async (incoming, response) => {
    try {
      const body = incoming.method === "GET" ? Buffer.alloc(0) : await buffer(incoming);
      await send(await answer(readRequest(incoming, body)).catch(errorReply), response);
    } catch {
      // Either a fault asked for this, or the client has gone away.
      response.destroy();
    }
  };
}

export function readRequest({ url = "/", method = "GET", headers }: IncomingMessage, body: Buffer): Request {
  const queryStart = url.includes("?") ? url.indexOf("?") : url.length;
  const host = (headers.host ?? "").replace(/:\d+$/, "");
  const query = new URLSearchParams(url.slice(queryStart));
  return { host, method, path: url.slice(0, queryStart), query, headers, body };
}

export function errorReply(error: unknown): Reply {
  if (error instanceof DroppedConnection) throw error;
  if (error instanceof HttpError) return json({ error: error.message }, error.status);
  console.error("A route of the stand-in world failed:", error);
  return json({ error: "Internal error." }, 500);
}

async function send({ status, headers, body }: Reply, response: ServerResponse): Promise<void> {
  response.statusCode = status;
  for (const [name, value] of Object.entries(headers ?? {})) response.setHeader(name, value);
  if (body === undefined || Buffer.isBuffer(body)) {
    response.end(body);
    return;
  }
  for await (const piece of body) await write(piece, response);
  response.end();
}

/** Settles once the piece has left, so that a connection which breaks next has still delivered it. */
function write(piece: Buffer, response: ServerResponse): Promise<void> {
  return new Promise((resolve, reject) => response.write(piece, (error) => (error ? reject(error) : resolve())));
}
