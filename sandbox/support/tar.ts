import { gzipSync } from "node:zlib";

const TYPE_FLAGS = { file: "0", hardlink: "1", symlink: "2", device: "3", directory: "5", fifo: "6" };
const EXTENDED_HEADER = "x";
const BLOCK = 512;
const NAME_LENGTH = 100;

export interface TarEntry {
  path: string;
  /** A file, unless given. */
  type?: keyof typeof TYPE_FLAGS;
  body?: Buffer | string;
  mode?: number;
  /** Of a link. */
  target?: string;
  /** The size to announce in place of the body's own. */
  declaredSize?: number | bigint;
}

/** Writes the entries exactly as given and checks nothing, so it makes hostile archives as readily as sound ones. */
export function tarGz(entries: TarEntry[]): Buffer {
  return gzipSync(Buffer.concat([...entries.flatMap(entryBlocks), Buffer.alloc(2 * BLOCK)]));
}

function entryBlocks({ path, type = "file", body = "", mode, target = "", declaredSize }: TarEntry): Buffer[] {
  const content = Buffer.from(body);
  const size = declaredSize ?? content.length;
  const fitsHeader = size < 8 ** 11;
  const records = [
    Buffer.byteLength(path) > NAME_LENGTH ? extendedRecord("path", path) : "",
    Buffer.byteLength(target) > NAME_LENGTH ? extendedRecord("linkpath", target) : "",
    fitsHeader ? "" : extendedRecord("size", String(size)),
  ];
  const extension = Buffer.from(records.join(""));
  return [
    ...(extension.length > 0 ? [header("extension", EXTENDED_HEADER, 0o644, extension.length), padded(extension)] : []),
    header(path, TYPE_FLAGS[type], mode ?? (type === "file" ? 0o644 : 0o755), fitsHeader ? Number(size) : 0, target),
    padded(content),
  ];
}

function header(path: string, typeFlag: string, mode: number, size: number, target = ""): Buffer {
  const block = Buffer.alloc(BLOCK);
  const writeOctal = (value: number, offset: number, digits: number) =>
    block.write(`${value.toString(8).padStart(digits, "0")}\0`, offset);
  block.write(path, 0, NAME_LENGTH);
  writeOctal(mode, 100, 7);
  writeOctal(size, 124, 11);
  writeOctal(1_700_000_000, 136, 11);
  block.write(typeFlag, 156);
  block.write(target, 157, NAME_LENGTH);
  block.write("ustar\x0000", 257);
  // The checksum is the sum of all bytes, with its own field counted as spaces.
  block.fill(" ", 148, 156);
  const checksum = block.reduce((sum, byte) => sum + byte, 0);
  writeOctal(checksum, 148, 6);
  return block;
}

/** A record begins with its own length, the digits included. */
function extendedRecord(key: string, value: string): string {
  const rest = ` ${key}=${value}\n`;
  const restLength = Buffer.byteLength(rest);
  const digits = String(restLength + String(restLength).length).length;
  return `${restLength + digits}${rest}`;
}

function padded(content: Buffer): Buffer {
  return Buffer.concat([content], Math.ceil(content.length / BLOCK) * BLOCK);
}
