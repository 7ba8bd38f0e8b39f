import { createServer, type IncomingMessage } from "node:http";
import type { Duplex } from "node:stream";
import { Router } from "../http/router";
import { errorReply, type Listening, listenOnLoopback, readRequest, requestListener } from "../http/server";
import type { Traffic } from "../http/traffic";
import { PREFLIGHT, withCors } from "./cors";

/** Takes over a connection, as `WebSocketServer.handleUpgrade` does. */
export type UpgradeHandler = (request: IncomingMessage, socket: Duplex, head: Buffer) => void;

const SWITCHING_PROTOCOLS = 101;

/** The Core API's origin: plain HTTP on loopback. Each subject adds its own routes before it listens. */
export class CoreServer {
  readonly root = new Router();
  readonly api = this.root.under("/api/v1");
  readonly #upgrades = new Map<string, UpgradeHandler>();
  readonly #traffic: Traffic;

  constructor(traffic: Traffic) {
    this.#traffic = traffic;
  }

  /** `path` is the whole path, from the origin's root. */
  onUpgrade(path: string, handler: UpgradeHandler): void {
    this.#upgrades.set(path, handler);
  }

  listen(port?: number): Promise<Listening> {
    const server = createServer(
      requestListener(async (request) => {
        if (request.method === "OPTIONS") return withCors(request, PREFLIGHT);
        return withCors(request, await this.#traffic.pass(request, () => this.root.answer(request)).catch(errorReply));
      }),
    );
    server.on("upgrade", (incoming, socket, head) => this.#upgrade(incoming, socket, head));
    return listenOnLoopback(server, port);
  }

  /** An upgrade is recorded and can be held like any request. Every other fault closes the connection. */
  async #upgrade(incoming: IncomingMessage, socket: Duplex, head: Buffer): Promise<void> {
    socket.on("error", () => socket.destroy());
    const request = readRequest(incoming, Buffer.alloc(0));
    const handler = this.#upgrades.get(request.path);
    const reply = await this.#traffic.pass(request, async () => ({ status: SWITCHING_PROTOCOLS })).catch(() => {});
    if (handler && reply?.status === SWITCHING_PROTOCOLS) handler(incoming, socket, head);
    else socket.destroy();
  }
}
