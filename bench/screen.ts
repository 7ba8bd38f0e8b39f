import { closeSync, openSync, readSync } from "node:fs";

const BYTES_PER_PIXEL = 4;
const COLOUR_ENTRY_BYTES = 12;
/** Of blue, green and red in a pixel. */
const CHANNEL_SHIFTS = [0, 8, 16];
/** Looking at every row would take processor time from the program that is being timed. */
const ROW_STEP = 20;
/** Narrower than the sign-in card, and wider than any band of one colour in the gradient behind it. */
const PATCH_WIDTH = 200;

/** Which rows to look at: from `from` up to `to`, every `step`. */
export interface Rows {
  from: number;
  to: number;
  step: number;
}

/** How many pixels in a row a run must have, at least and at most. */
export interface RunLength {
  min: number;
  max?: number;
}

/** The live picture of an Xvfb that was started with `-fbdir`: a file in X's window dump format. */
export class Screen {
  readonly #file: number;
  readonly #pixelsStart: number;
  readonly #height: number;
  readonly #row: Buffer;
  readonly #pixels: Uint32Array;

  constructor(path: string) {
    this.#file = openSync(path, "r");
    const header = Buffer.alloc(100);
    readSync(this.#file, header, 0, header.length, 0);
    const field = (index: number) => header.readUInt32BE(index * 4);
    const [headerSize, height, bytesPerRow, colourCount] = [field(0), field(5), field(12), field(19)];
    this.#pixelsStart = headerSize + colourCount * COLOUR_ENTRY_BYTES;
    this.#height = height;
    this.#row = Buffer.alloc(bytesPerRow);
    this.#pixels = pixelsOf(this.#row);
  }

  /** Whether a wide patch of the colour 0xRRGGBB is on the screen now. */
  shows(colour: number): boolean {
    return this.findRow(colour, { min: PATCH_WIDTH }) !== undefined;
  }

  /** The first of the rows whose longest run of the colour 0xRRGGBB has a length in `length`. */
  findRow(colour: number, length: RunLength, rows: Partial<Rows> = {}): number | undefined {
    const { from = 0, to = this.#height, step = ROW_STEP } = rows;
    const { min, max = Number.POSITIVE_INFINITY } = length;
    for (let y = Math.max(0, from); y < Math.min(to, this.#height); y += step) {
      readSync(this.#file, this.#row, 0, this.#row.length, this.#pixelsStart + y * this.#row.length);
      const run = longestRun(this.#pixels, colour);
      if (run >= min && run <= max) return y;
    }
    return undefined;
  }

  /** A copy of the whole picture. */
  picture(): Buffer {
    const pixels = Buffer.alloc(this.#height * this.#row.length);
    readSync(this.#file, pixels, 0, pixels.length, this.#pixelsStart);
    return pixels;
  }

  close(): void {
    closeSync(this.#file);
  }
}

/** How many pixels of two pictures of one screen differ by more than `tolerance` in one of their colours. */
export function differingPixels(a: Buffer, b: Buffer, tolerance: number): number {
  const second = pixelsOf(b);
  let count = 0;
  pixelsOf(a).forEach((pixel, index) => {
    const other = second[index] ?? 0;
    if (pixel !== other && CHANNEL_SHIFTS.some((shift) => channelGap(pixel, other, shift) > tolerance)) count++;
  });
  return count;
}

function pixelsOf(bytes: Buffer): Uint32Array {
  return new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length / BYTES_PER_PIXEL);
}

function channelGap(p: number, q: number, shift: number): number {
  return Math.abs(((p >> shift) & 0xff) - ((q >> shift) & 0xff));
}

function longestRun(pixels: Uint32Array, colour: number): number {
  let longest = 0;
  let run = 0;
  for (let index = 0; index < pixels.length; index++) {
    run = ((pixels[index] ?? 0) & 0xffffff) === colour ? run + 1 : 0;
    if (run > longest) longest = run;
  }
  return longest;
}
