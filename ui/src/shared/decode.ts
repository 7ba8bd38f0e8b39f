/**
 * Decoders give a server's JSON a type. None of them throws: a missing or mistyped value becomes the empty
 * value of its type, so no answer can break the drawing of a page.
 */
export type Decoder<T> = (value: unknown) => T;
export type Decoded<D extends Decoder<unknown>> = ReturnType<D>;

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const number: Decoder<number | null> = (value) =>
  typeof value === "number" && Number.isFinite(value) ? value : null;

/** A number counts as its decimal text, since ids come in both forms. */
export const text: Decoder<string> = (value) => (typeof value === "string" ? value : String(number(value) ?? ""));

export const flag: Decoder<boolean> = (value) => value === true;

/** A point in time as it was sent: epoch milliseconds or a date text. */
export type Instant = string | number | null;
export const instant: Decoder<Instant> = (value) => (typeof value === "string" ? value || null : number(value));

/** Missing fields, or all of them when the value is no object, get their decoder's empty value. */
export function record<T>(fields: { [K in keyof T]: Decoder<T[K]> }): Decoder<T> {
  return (value) => {
    const source = isRecord(value) ? value : {};
    const entries = Object.entries<Decoder<unknown>>(fields).map(([key, decode]) => [key, decode(source[key])]);
    return Object.fromEntries(entries) as T;
  };
}

/** A record that may be absent: null unless the value is an object. */
export function optional<T>(decode: Decoder<T>): Decoder<T | null> {
  return (value) => (isRecord(value) ? decode(value) : null);
}

/** A list of records. Elements that are no objects are left out. */
export function list<T>(decode: Decoder<T>): Decoder<T[]> {
  return (value) => (Array.isArray(value) ? value.filter(isRecord).map(decode) : []);
}

/** An address from a server could be a `javascript:` one, so only data that it carries itself is let through. */
export const dataUrl: Decoder<string> = (value) => (/^data:/i.test(text(value)) ? text(value) : "");
export const imageDataUrl: Decoder<string> = (value) => (/^data:image\//i.test(text(value)) ? text(value) : "");
