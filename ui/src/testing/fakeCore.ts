import { vi } from "vitest";
import { API_BASE } from "../shared/config";

export interface SeenRequest {
  /** Such as "GET /news" or "GET /communication?summary=1". */
  route: string;
  body: Record<string, unknown> | undefined;
  token: string | undefined;
  signal: AbortSignal;
}

class Reply {
  constructor(
    readonly status: number,
    readonly body: string,
    readonly contentType: string,
  ) {}
}

/** An answer other than 200 with JSON. A string body is sent as it is, anything else as JSON. */
export function reply(status: number, body: unknown = {}, contentType = "application/json"): object {
  return new Reply(status, typeof body === "string" ? body : JSON.stringify(body), contentType);
}

/** JSON, a `reply`, or a promise of either; a function of the request may give them, or throw as a dead network does. */
export type Route = ((request: SeenRequest) => unknown) | object;

/** Stands in for `fetch`. `routes` may be changed while the test runs; an unknown route answers 404. */
export function fakeCore(routes: Record<string, Route> = {}) {
  const requests: SeenRequest[] = [];

  async function answer(request: SeenRequest) {
    const route = routes[request.route] ?? reply(404);
    const outcome = await (typeof route === "function" ? route(request) : route);
    const { status, body, contentType } = (outcome instanceof Reply ? outcome : reply(200, outcome)) as Reply;
    return {
      ok: status >= 200 && status < 300,
      status,
      headers: new Headers({ "Content-Type": contentType }),
      arrayBuffer: async () => new TextEncoder().encode(body).buffer,
    };
  }

  vi.stubGlobal("fetch", (url: string, init: RequestInit & { signal: AbortSignal }) => {
    const request = {
      route: `${init.method} ${url.replace(API_BASE, "")}`,
      body: init.body ? JSON.parse(String(init.body)) : undefined,
      token: new Headers(init.headers).get("Authorization")?.replace("Bearer ", ""),
      signal: init.signal,
    };
    requests.push(request);
    return Promise.race([aborted(init.signal), answer(request)]);
  });

  return { routes, requests, seen: (route: string) => requests.filter((request) => request.route === route) };
}

function aborted(signal: AbortSignal): Promise<never> {
  return new Promise((_, reject) => {
    const fail = () => reject(new Error("Fetch is aborted"));
    if (signal.aborted) fail();
    signal.addEventListener("abort", fail);
  });
}
