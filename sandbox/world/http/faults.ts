import { Readable } from "node:stream";
import { buffer } from "node:stream/consumers";
import { bytes, DroppedConnection, json, type Reply, type Request, redirect } from "./message";

export interface FaultContext {
  request: Request;
  /** What the route would have answered. It runs only when asked for. */
  honest(): Promise<Reply>;
  /** Settles when the test ends the misbehaviour. */
  ended: Promise<void>;
}

/** What a route does in place of its honest answer. Any function will do; `fault` has the usual ones. */
export type Fault = (context: FaultContext) => Reply | Promise<Reply>;

export const fault = {
  status:
    (status: number, error = "The stand-in was told to fail."): Fault =>
    () =>
      json({ error }, status),
  json:
    (value: unknown, status = 200): Fault =>
    () =>
      json(value, status),
  body:
    (body: Buffer | string, status = 200): Fault =>
    () =>
      bytes(body, undefined, status),
  redirect:
    (location: string, status = 302): Fault =>
    () =>
      redirect(location, status),

  /** The honest body, changed by `edit`, as a well-formed answer. */
  edit:
    (edit: (body: Buffer) => Buffer | string): Fault =>
    async ({ honest }) =>
      bytes(edit(await bodyOf(await honest()))),
  /** The right length with one wrong byte. */
  corrupt: (): Fault => fault.edit((body) => Buffer.concat([Buffer.of(~body.readUInt8(0) & 0xff), body.subarray(1)])),
  /** A well-formed answer that lacks the last byte. */
  short: (): Fault => fault.edit((body) => body.subarray(0, -1)),

  /** Announces the whole body, sends half of it and breaks the connection. */
  cutOff: (): Fault => (context) => stopHalfway(context, () => Promise.reject(new DroppedConnection())),
  /** Sends half of the body, and the rest once the misbehaviour is ended. */
  stall: (): Fault => (context) => stopHalfway(context, () => context.ended),
  /** Spaces without end, which a JSON reader never finds fault with either. */
  endless: (): Fault => () => ({ status: 200, body: endlessSpaces() }),
  drop: (): Fault => () => Promise.reject(new DroppedConnection()),
  /** Says nothing until the misbehaviour is ended, then answers honestly. */
  hold:
    (): Fault =>
    ({ ended, honest }) =>
      ended.then(honest),
};

async function bodyOf({ body = [] }: Reply): Promise<Buffer> {
  return Buffer.isBuffer(body) ? body : buffer(Readable.from(body));
}

async function stopHalfway({ honest }: FaultContext, pause: () => Promise<void>): Promise<Reply> {
  const body = await bodyOf(await honest());
  const half = Math.floor(body.length / 2);
  async function* halves() {
    yield body.subarray(0, half);
    await pause();
    yield body.subarray(half);
  }
  return { status: 200, headers: { "content-length": body.length }, body: halves() };
}

function* endlessSpaces(): Generator<Buffer> {
  const spaces = Buffer.alloc(64 * 1024, " ");
  while (true) yield spaces;
}
