import type { ReleaseRecord } from "../core/release";
import type { PublishedFiles } from "../http/files";
import { HOSTS } from "../vendors/hosts";
import { digest, filler } from "./content";
import { type Edits, edited } from "./edits";
import { OLVARIN, type Release, STANDARD } from "./releases";

export interface Mod {
  filename: string;
  body: Buffer;
}

export interface Pack {
  version: string;
  manifestPath: string;
  /** `url` is as the manifest has it: a path on the Core API's origin, or an address on the mod host. */
  mods: (Mod & { url: string })[];
}

/** The same name and `edition` always give the same bytes. */
export function mod(filename: string, edition = ""): Mod {
  return { filename, body: filler(filename + edition, 20_000) };
}

/** The community's own mods. The hub is built with their digests. */
export const OWN_JARS = [
  "corvela-client-0.1.0.jar",
  "corvela-world-map-0.1.5.jar",
  "corvela-world-map-0.1.6.jar",
  "corvela-world-map-0.1.7.jar",
  "corvela-world-map-0.1.8.jar",
  "corvela-world-map-0.1.9.jar",
  "corvela-legacy-items-0.1.0.jar",
].map((filename) => mod(filename));

/** The hub is built to refuse an Olvarin pack that holds this. */
export const REFUSED_MOD = mod("x-ray-1.0.0.jar");

const STANDARD_MODS = [mod("fabric-api-0.116.1+1.21.1.jar"), mod("lanterns-1.2.0.jar"), mod("waystones-2.0.1.jar")];
const OLVARIN_MODS = [
  mod("corvela-client-0.1.0.jar"),
  mod("corvela-world-map-0.1.9.jar"),
  mod("fabric-api-0.150.0+26.3.jar"),
  mod("worldweaver-26.3.0.jar"),
];

const STANDARD_MANIFEST = "/api/v1/game/modpack";
const OLVARIN_FOLDER = "/corvela/downloads/olvarin";

/** The mod packs on offer. Publishing one replaces its manifest; the files of earlier ones stay. */
export class Packs {
  standard: Pack;
  olvarin: Pack;
  readonly #files: PublishedFiles;
  readonly #record: ReleaseRecord;
  readonly #edits: Edits;

  constructor(files: PublishedFiles, record: ReleaseRecord, edits: Edits) {
    this.#files = files;
    this.#record = record;
    this.#edits = edits;
    this.standard = this.publishStandard("1.0.0", STANDARD_MODS);
    this.olvarin = this.publishOlvarin("1.0.4", OLVARIN_MODS);
  }

  /** The release record names the new version too. */
  publishStandard(version: string, mods: Mod[]): Pack {
    const placed = mods.map((each) => ({ ...each, url: `/api/v1/game/artifacts/${version}/${escaped(each)}` }));
    return this.#replaceStandard({ version, manifestPath: STANDARD_MANIFEST, mods: placed }, false);
  }

  /** The standard installation's test pack: one fixed mod from the mod host, known by its SHA-512. */
  publishTestPack(): Pack {
    const fabricApi = mod("fabric-api-0.116.1+1.21.1.jar");
    const mods = [{ ...fabricApi, url: `https://${HOSTS.mods}/data/P7dR8mSH/versions/vtBTVr1F/${escaped(fabricApi)}` }];
    return this.#replaceStandard(
      { version: "test-1.21.1-fabric-0.16.14-pack1", manifestPath: STANDARD_MANIFEST, mods },
      true,
    );
  }

  /** Own jars go to the community's downloads folder, all other mods to the mod host. */
  publishOlvarin(version: string, mods: Mod[]): Pack {
    const placed = mods.map((each) => ({ ...each, url: olvarinAddress(each) }));
    this.olvarin = { version, manifestPath: `${OLVARIN_FOLDER}/pack-1.0.4.json`, mods: placed };
    return this.#publish(this.olvarin, OLVARIN, false);
  }

  #replaceStandard(pack: Pack, testOnly: boolean): Pack {
    this.standard = pack;
    this.#record.release.version = pack.version;
    return this.#publish(pack, STANDARD, testOnly);
  }

  #publish(pack: Pack, release: Release, testOnly: boolean): Pack {
    const algorithm = testOnly ? "sha512" : "sha256";
    const manifest = {
      version: pack.version,
      minecraftVersion: release.minecraft,
      fabricVersion: release.fabric,
      testOnly,
      files: pack.mods.map(({ filename, url, body }) => ({
        filename,
        url,
        [algorithm]: digest(algorithm, body),
        size: body.length,
      })),
    };
    this.#files.put(pack.manifestPath, edited(manifest, this.#edits.pack, release));
    for (const { url, body } of pack.mods) this.#files.put(url, body);
    return pack;
  }
}

function escaped({ filename }: Mod): string {
  return filename.replaceAll("+", "%2B");
}

function olvarinAddress(each: Mod): string {
  if (OWN_JARS.some(({ filename }) => filename === each.filename)) return `${OLVARIN_FOLDER}/${each.filename}`;
  const [projectId, versionId] = [each.filename, each.body].map((source) => digest("sha1", source).slice(0, 8));
  return `https://${HOSTS.mods}/data/${projectId}/versions/${versionId}/${escaped(each)}`;
}
