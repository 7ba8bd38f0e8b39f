import type { Release } from "./releases";

// biome-ignore lint/suspicious/noExplicitAny: an edit must be free to put anything anywhere.
export type Document = any;

/** Changes a document in place. `release` tells the two releases' documents apart. */
export type Edit = (document: Document, release: Release) => void;

/**
 * Each edit runs before anything is derived from its document. Digests and pins therefore match the edited text, and
 * the hub gets as far as the check that the edit is aimed at. To break a digest, make the route misbehave instead.
 */
export interface Edits {
  versionDocument?: Edit;
  assetIndex?: Edit;
  fabricProfile?: Edit;
  /** Adoptium's answer: an array with one release. */
  adoptium?: Edit;
  javaIndex?: Edit;
  javaManifest?: Edit;
  /** Every manifest that is published, the later ones too. */
  pack?: Edit;
  /** Answers the shell script that stands for `bin/java`. */
  javaScript?(script: string, release: Release): string;
}

/** The document as it is published. */
export function edited(document: object, edit: Edit | undefined, release: Release): Buffer {
  edit?.(document, release);
  return Buffer.from(JSON.stringify(document));
}
