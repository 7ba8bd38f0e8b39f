import { createServer } from "node:net";
import { startDaemon } from "../../../sandbox/desktop/daemon";
import type { Environment } from "../../../sandbox/support/home";
import { waitFor } from "../../../sandbox/support/wait";

export class WebDriverError extends Error {
  constructor(
    readonly code: string,
    message: string,
  ) {
    super(`${code}: ${message}`);
  }
}

export interface Session {
  send<T>(method: "GET" | "POST", path: string, body?: object): Promise<T>;
  stop(): Promise<void>;
}

/** For programs that cannot be asked to pick a port themselves. */
export async function freePort(): Promise<number> {
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as { port: number };
  await new Promise((resolve) => server.close(resolve));
  return port;
}

async function request<T>(method: string, url: string, body?: object): Promise<T> {
  const response = await fetch(url, { method, body: method === "POST" ? JSON.stringify(body ?? {}) : undefined });
  const { value } = (await response.json()) as { value: T & { error: string; message: string } };
  if (!response.ok) throw new WebDriverError(value.error, value.message);
  return value;
}

/** Takes control of the web view that listens for a driver on `target`. */
export async function openSession(target: string, env: Environment): Promise<Session> {
  const port = await freePort();
  const origin = `http://127.0.0.1:${port}`;
  const driver = startDaemon("WebKitWebDriver", [`--port=${port}`, "--host=127.0.0.1", `--target=${target}`], env);
  await driver.ready(waitFor("the driver", () => request("GET", `${origin}/status`).catch(() => null)));

  const capabilities = { alwaysMatch: { unhandledPromptBehavior: "ignore" } };
  const { sessionId } = await driver.ready(
    request<{ sessionId: string }>("POST", `${origin}/session`, { capabilities }),
  );
  return {
    send: (method, path, body) => request(method, `${origin}/session/${sessionId}${path}`, body),
    stop: driver.stop,
  };
}
