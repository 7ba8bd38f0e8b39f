import { type TarEntry, tarGz } from "../../support/tar";
import type { PublishedFiles } from "../http/files";
import { redirect } from "../http/message";
import { HOSTS } from "../vendors/hosts";
import { digest } from "./content";
import { type Edits, edited } from "./edits";
import { javaHome } from "./java-home";
import { STANDARD } from "./releases";

const ARCHIVE_NAME = "OpenJDK21U-jre_aarch64_mac_hotspot_21.0.5_11.tar.gz";
const TOP_FOLDER = "jdk-21.0.5+11-jre";

/** The standard installation's Java: one archive, found through Adoptium and handed on by GitHub. */
export class Temurin {
  readonly topFolder = TOP_FOLDER;
  readonly queryUrl = `https://${HOSTS.adoptium}/v3/assets/latest/21/hotspot`;
  /** What Adoptium names. It redirects to `archiveUrl`. */
  readonly link = `https://${HOSTS.github}/adoptium/temurin21-binaries/releases/download/latest/${ARCHIVE_NAME}`;
  readonly archiveUrl = `https://${HOSTS.githubAssets}/release-assets/${ARCHIVE_NAME}`;
  readonly #files: PublishedFiles;
  readonly #edits: Edits;

  constructor(files: PublishedFiles, edits: Edits) {
    this.#files = files;
    this.#edits = edits;
    this.publish(tarGz(this.entries()));
  }

  /** The entries of a sound archive. */
  entries(): TarEntry[] {
    return [
      { path: `${TOP_FOLDER}/`, type: "directory" },
      ...javaHome(STANDARD, this.#edits).map(({ path, body, executable }) => ({
        path: `${TOP_FOLDER}/Contents/Home/${path}`,
        body,
        mode: executable ? 0o755 : 0o644,
      })),
      { path: `${TOP_FOLDER}/Contents/MacOS/libjli.dylib`, type: "symlink", target: "../Home/lib/libjli.dylib" },
    ];
  }

  /** Makes `archive` the latest release, with the checksum and size that it really has. Answers the checksum. */
  publish(archive: Buffer): string {
    const checksum = digest("sha256", archive);
    const answer = [{ binary: { package: { checksum, link: this.link, name: ARCHIVE_NAME, size: archive.length } } }];
    this.#files.put(this.queryUrl, edited(answer, this.#edits.adoptium, STANDARD));
    this.#files.put(this.link, redirect(this.archiveUrl));
    this.#files.put(this.archiveUrl, archive);
    return checksum;
  }
}
