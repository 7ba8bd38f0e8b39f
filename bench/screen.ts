import { closeSync, openSync, readSync } from "node:fs";

const BYTES_PER_PIXEL = 4;
const COLOUR_ENTRY_BYTES = 12;
/** Looking at every row would take processor time from the program that is being timed. */
const ROW_STEP = 20;
/** Narrower than the sign-in card, and wider than any band of one colour in the gradient behind it. */
const PATCH_WIDTH = 200;

/** The live picture of an Xvfb that was started with `-fbdir`: a file in X's window dump format. */
export class Screen {
  readonly #file: number;
  readonly #pixelsStart: number;
  readonly #height: number;
  readonly #row: Buffer;

  constructor(path: string) {
    this.#file = openSync(path, "r");
    const header = Buffer.alloc(100);
    readSync(this.#file, header, 0, header.length, 0);
    const field = (index: number) => header.readUInt32BE(index * 4);
    const [headerSize, height, bytesPerRow, colourCount] = [field(0), field(5), field(12), field(19)];
    this.#pixelsStart = headerSize + colourCount * COLOUR_ENTRY_BYTES;
    this.#height = height;
    this.#row = Buffer.alloc(bytesPerRow);
  }

  /** Whether a wide patch of the colour 0xRRGGBB is on the screen now. */
  shows(colour: number): boolean {
    for (let y = 0; y < this.#height; y += ROW_STEP) {
      readSync(this.#file, this.#row, 0, this.#row.length, this.#pixelsStart + y * this.#row.length);
      if (longestRun(this.#row, colour) >= PATCH_WIDTH) return true;
    }
    return false;
  }

  close(): void {
    closeSync(this.#file);
  }
}

function longestRun(row: Buffer, colour: number): number {
  let longest = 0;
  let run = 0;
  for (let offset = 0; offset < row.length; offset += BYTES_PER_PIXEL) {
    run = (row.readUInt32LE(offset) & 0xffffff) === colour ? run + 1 : 0;
    longest = Math.max(longest, run);
  }
  return longest;
}
