// Renders icons/icon.svg into the icon files beside it, and icons/window.svg into the Linux window's icon.
// Run it after editing a drawing; it needs `rsvg-convert`.
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { ICON_FOLDER, type IconFile } from "./bundle";

/** Each kind of picture in an .icns file, with its size in pixels. */
const ICNS_PICTURES = { ic11: 32, ic12: 64, ic07: 128, ic08: 256, ic13: 256, ic09: 512, ic14: 512, ic10: 1024 };
const ICO_SIZES = [16, 32, 48, 256];

function png(size: number, drawing = "icon.svg"): Buffer {
  return execFileSync("rsvg-convert", [`--width=${size}`, `--height=${size}`, join(ICON_FOLDER, drawing)]);
}

function icnsBlock(type: string, content: Buffer): Buffer {
  const head = Buffer.alloc(8, type);
  head.writeUInt32BE(head.length + content.length, 4);
  return Buffer.concat([head, content]);
}

function icns(): Buffer {
  const pictures = Object.entries(ICNS_PICTURES).map(([type, size]) => icnsBlock(type, png(size)));
  return icnsBlock("icns", Buffer.concat(pictures));
}

function ico(): Buffer {
  const head = Buffer.of(0, 0, 1, 0, ICO_SIZES.length, 0);
  const entries: Buffer[] = [];
  const pictures: Buffer[] = [];
  let offset = head.length + 16 * ICO_SIZES.length;
  for (const size of ICO_SIZES) {
    const picture = png(size);
    // Width, height (256 is written as 0), no palette, one plane, 32 bits a pixel; then the picture's place.
    const entry = Buffer.concat([Buffer.of(size % 256, size % 256, 0, 0, 1, 0, 32, 0)], 16);
    entry.writeUInt32LE(picture.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += picture.length;
    entries.push(entry);
    pictures.push(picture);
  }
  return Buffer.concat([head, ...entries, ...pictures]);
}

const icons: Record<IconFile, Buffer> = {
  "32x32.png": png(32),
  "128x128.png": png(128),
  "128x128@2x.png": png(256),
  "icon.icns": icns(),
  "icon.ico": ico(),
};
for (const [name, bytes] of Object.entries(icons)) writeFileSync(join(ICON_FOLDER, name), bytes);
// The default icon of the window: the rings alone, without the tile that a Dock or Finder icon has.
writeFileSync(join(ICON_FOLDER, "window.png"), png(32, "window.svg"));
