import { createHash } from "node:crypto";

/** A file of the game: where it belongs below its installation's folder, and where a vendor offers it. */
export interface GameFile {
  path: string;
  url: string;
  body: Buffer;
}

export function digest(algorithm: "sha1" | "sha256" | "sha512", body: Buffer | string): string {
  return createHash(algorithm).update(body).digest("hex");
}

/** Bytes that look random but depend on the label alone, so a home that is used again stays installed. */
export function filler(label: string, size = 2048): Buffer {
  return createHash("shake128", { outputLength: size }).update(label).digest();
}

/** How the game's vendor names a download. */
export function downloadEntry({ url, body }: Pick<GameFile, "url" | "body">) {
  return { sha1: digest("sha1", body), size: body.length, url };
}

/** A file that the game's vendor offers under its own SHA-1, in the folder `base`. */
export function addressedByHash(base: string, name: string, path: string, body: Buffer): GameFile {
  return { path, url: `${base}/${digest("sha1", body)}/${name}`, body };
}
