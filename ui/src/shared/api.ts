import { API_BASE } from "./config";
import { type Decoder, isRecord, record, text } from "./decode";

export interface Call {
  /** POST when there is a body, else GET. */
  method?: "GET" | "POST" | "PUT" | "DELETE";
  /** Sent as JSON. */
  body?: object;
  /** Covers the answer's body too. Without it the call waits for ever. */
  timeoutMs?: number;
  signal?: AbortSignal;
}

export interface JsonCall extends Call {
  /** The failure text for a status that is not success, or for an answer without the record; "HTTP 503" by default. */
  failure?: (answer: Answer) => string;
  /** "record", the default, wants a JSON object; "none" reads nothing of a JSON answer, and takes a 204 as well. */
  answer?: "record" | "none";
}

export interface Answer {
  ok: boolean;
  status: number;
  contentType: string | null;
  bytes: ArrayBuffer;
}

export interface Api {
  /** Resolves with an answer of any status; fails only without one. */
  send(path: string, call: Call): Promise<Answer>;
  /** Resolves with the decoded record of a successful answer; fails otherwise. */
  json<T>(path: string, decode: Decoder<T>, call: JsonCall): Promise<T>;
}

/** Throws the JSON reader's error for a body that is not JSON. */
export function readJson(answer: Answer): unknown {
  return JSON.parse(new TextDecoder().decode(answer.bytes));
}

/**
 * The JSON object of a successful answer. Anything else fails with `failure`'s text, as a refusal does: a record
 * decoded from an empty body or a list would read as "nothing to report", such as no ban or no release.
 */
export function readRecord(answer: Answer, failure: (answer: Answer) => string): Record<string, unknown> {
  const body = answer.status === 204 ? undefined : readJson(answer);
  if (!isRecord(body)) throw new Error(failure(answer));
  return body;
}

/** The `error` text of an answer, or "" when it has none. Throws for a body that is not JSON. */
export function serverError(answer: Answer): string {
  return record({ error: text })(readJson(answer)).error;
}

/** The Core API, called as the owner of `token`, or anonymously without one. */
export function coreApi(token?: string): Api {
  const send: Api["send"] = (path, call) => withDeadline(call, (signal) => exchange(path, call, token, signal));
  return {
    send,
    async json(path, decode, { failure = ({ status }) => `HTTP ${status}`, answer: wanted = "record", ...call }) {
      const answer = await send(path, call);
      if (!answer.ok) throw new Error(failure(answer));
      if (wanted === "record") return decode(readRecord(answer, failure));
      return decode(answer.status === 204 ? null : readJson(answer));
    },
  };
}

async function exchange(path: string, { method, body }: Call, token: string | undefined, signal: AbortSignal) {
  const response = await fetch(API_BASE + path, {
    method: method ?? (body ? "POST" : "GET"),
    headers: {
      ...(token && { Authorization: `Bearer ${token}` }),
      ...(body && { "Content-Type": "application/json" }),
    },
    body: body && JSON.stringify(body),
    cache: "no-store",
    signal,
  });
  const { ok, status, headers } = response;
  return { ok, status, contentType: headers.get("Content-Type"), bytes: await response.arrayBuffer() };
}

// Safari 14 has neither AbortSignal.timeout nor AbortSignal.any, and an abort there carries no reason.
async function withDeadline<T>({ timeoutMs, signal }: Call, work: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const controller = new AbortController();
  const abort = () => controller.abort();
  const timer = timeoutMs === undefined ? undefined : setTimeout(abort, timeoutMs);
  if (signal?.aborted) abort();
  signal?.addEventListener("abort", abort);
  try {
    return await work(controller.signal);
  } catch (failure) {
    const timedOut = controller.signal.aborted && !signal?.aborted;
    throw timedOut ? Object.assign(new Error("The operation timed out."), { name: "TimeoutError" }) : failure;
  } finally {
    clearTimeout(timer);
    signal?.removeEventListener("abort", abort);
  }
}
