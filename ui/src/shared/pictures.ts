/** Fails when `url` holds no picture that the web view can show. */
export async function decodePicture(url: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = url;
  await image.decode();
  return image;
}

/** Without a picture, the style sheet's own background stays. */
export function backdrop(url: string) {
  return url ? { backgroundImage: `url("${url}")` } : undefined;
}

/** The file that the player has chosen. The input is emptied, or choosing the same file again would be no change. */
export function takeChosenFile(input: HTMLInputElement): File | undefined {
  const file = input.files?.[0];
  input.value = "";
  return file;
}
