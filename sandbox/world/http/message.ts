import type { IncomingHttpHeaders } from "node:http";

export interface Request {
  /** The host name that the client asked for, without a port. */
  host: string;
  method: string;
  /** As it came over the wire: without the query, percent escapes not decoded. */
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  body: Buffer;
}

export interface Reply {
  status: number;
  headers?: Record<string, string | number>;
  /** Pieces are sent as they come. If producing one throws, the connection breaks at that point. */
  body?: Buffer | Iterable<Buffer> | AsyncIterable<Buffer>;
}

/** Thrown by a handler to answer `{"error": message}` with the given status. */
export class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

/** Thrown in place of a reply to close the connection without a word. */
export class DroppedConnection extends Error {}

export function bytes(body: Buffer | string, type = "application/octet-stream", status = 200): Reply {
  return { status, headers: { "content-type": type }, body: typeof body === "string" ? Buffer.from(body) : body };
}

export function json(value: unknown, status = 200): Reply {
  return bytes(JSON.stringify(value), "application/json; charset=utf-8", status);
}

export function noContent(): Reply {
  return { status: 204 };
}

export function redirect(location: string, status = 302): Reply {
  return { status, headers: { location } };
}

/** The request's JSON object; an empty body counts as `{}`. The fields are the client's word, so check them. */
export function jsonBody<Fields = Record<string, unknown>>(request: Request): Partial<Fields> {
  if (request.body.length === 0) return {};
  try {
    const value: unknown = JSON.parse(request.body.toString());
    if (typeof value === "object" && value !== null) return value;
  } catch {
    // Answered below, like any other body that is no object.
  }
  throw new HttpError(400, "The body is not a JSON object.");
}

export function bearerToken(request: Request): string | undefined {
  return /^Bearer (.+)$/.exec(request.headers.authorization ?? "")?.[1];
}
