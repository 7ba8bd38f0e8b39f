import { once } from "../../support/once";
import { HOSTS } from "../vendors/hosts";
import { digest, filler, type GameFile } from "./content";

export type GameSize = "small" | "real";

export interface Asset extends GameFile {
  hash: string;
}

/** More than the hub has download workers. */
const SMALL_COUNT = 30;
const REAL_COUNT = 3888;

/** The real game's spread: the size that a given share of its assets stays below. Most are small, a few are music. */
const REAL_SIZES = [
  { share: 0, size: 3_000 },
  { share: 0.25, size: 12_000 },
  { share: 0.5, size: 20_000 },
  { share: 0.75, size: 36_000 },
  { share: 0.9, size: 100_000 },
  { share: 0.95, size: 580_000 },
  { share: 0.98, size: 1_200_000 },
  { share: 0.99, size: 4_800_000 },
  { share: 0.995, size: 13_000_000 },
  { share: 1, size: 21_000_000 },
] as const;

export const ASSETS: Record<GameSize, () => Asset[]> = {
  small: once(() =>
    Array.from({ length: SMALL_COUNT }, (_, index) => asset(filler(`asset ${index}`, 100 + index ** 3 * 6))),
  ),
  real: once(realSizeAssets),
};

/** As in the real index, one object goes by two names. */
export function assetIndex(assets: Asset[]) {
  const named = [...assets, ...assets.slice(0, 1)].map(({ hash, body }, index) => [
    `minecraft/sounds/stand_in/${hash.slice(-8)}_${index}.ogg`,
    { hash, size: body.length },
  ]);
  return { objects: Object.fromEntries(named) };
}

function asset(body: Buffer): Asset {
  const hash = digest("sha1", body);
  const place = `${hash.slice(0, 2)}/${hash}`;
  return { hash, path: `assets/objects/${place}`, url: `https://${HOSTS.assets}/${place}`, body };
}

/** Every asset is a window on one shared buffer, so 820 MB of them take 21 MB of memory. */
function realSizeAssets(): Asset[] {
  const pool = filler("assets", realSizeAt(1) + REAL_COUNT);
  return Array.from({ length: REAL_COUNT }, (_, index) =>
    asset(pool.subarray(index, index + realSizeAt((index + 0.5) / REAL_COUNT))),
  );
}

function realSizeAt(share: number): number {
  const low = REAL_SIZES.findLast((point) => point.share < share) ?? REAL_SIZES[0];
  const high = REAL_SIZES.find((point) => point.share >= share) ?? low;
  return Math.round(low.size * (high.size / low.size) ** ((share - low.share) / (high.share - low.share)));
}
