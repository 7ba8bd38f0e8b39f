import { decodePicture } from "../shared/pictures";

const SIDE = 96;
/** JPEG has no transparency; this shows through instead. */
const GROUND = "#211c32";
const QUALITY = 0.88;

/** The centred square of the picture as a small JPEG, in base64. */
export async function encodePhoto(file: Blob): Promise<string> {
  const url = URL.createObjectURL(file);
  try {
    const dataUrl = drawCentredSquare(await decodePicture(url)).toDataURL("image/jpeg", QUALITY);
    return dataUrl.slice(dataUrl.indexOf(",") + 1);
  } finally {
    URL.revokeObjectURL(url);
  }
}

function drawCentredSquare(image: HTMLImageElement): HTMLCanvasElement {
  const canvas = Object.assign(document.createElement("canvas"), { width: SIDE, height: SIDE });
  const context = canvas.getContext("2d");
  if (!context) throw new Error("Image processing unavailable");
  context.fillStyle = GROUND;
  context.fillRect(0, 0, SIDE, SIDE);

  const { naturalWidth: width, naturalHeight: height } = image;
  const side = Math.min(width, height);
  context.drawImage(image, (width - side) / 2, (height - side) / 2, side, side, 0, 0, SIDE, SIDE);
  return canvas;
}
