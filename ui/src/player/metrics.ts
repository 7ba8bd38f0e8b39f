import { Clock, Footprints, type LucideIcon, Pickaxe, Skull, Swords } from "lucide-preact";
import type { TextKey } from "../i18n";
import { NO_VALUE } from "../shared/text";
import type { PlayerRecord } from "./playerRecord";

export interface Metric {
  name: TextKey;
  value: string;
  Icon: LucideIcon;
}

/** A number and its unit stay on one line: a narrow tile breaks a value only between such pairs. */
const UNIT_SPACE = "\u00a0";
const joined = (text: string) => text.replace(/ /g, UNIT_SPACE);

export function playerMetrics(player: PlayerRecord | null, language: string): Metric[] {
  const { metrics, playedSeconds } = player?.minecraft ?? {};
  const count = (value?: number | null, unit = "") =>
    typeof value === "number" ? value.toLocaleString(language) + unit : NO_VALUE;
  return [
    { name: "Play time", value: playTime(metrics?.playTimeSeconds ?? playedSeconds ?? null, language), Icon: Clock },
    { name: "Blocks mined", value: count(metrics?.blocksMined), Icon: Pickaxe },
    { name: "Distance walked", value: count(metrics?.distanceWalked, `${UNIT_SPACE}m`), Icon: Footprints },
    { name: "Mobs defeated", value: count(metrics?.mobsDefeated), Icon: Swords },
    { name: "Deaths", value: count(metrics?.deaths), Icon: Skull },
  ];
}

const UNIT_SYMBOLS = { hour: "h", minute: "min" };

/** Such as "5 hr". The web view of macOS 11.0 to 11.2 knows no units, and refuses them; the symbols stand in. */
function amount(value: number, unit: keyof typeof UNIT_SYMBOLS, language: string): string {
  try {
    return joined(value.toLocaleString(language, { style: "unit", unit, unitDisplay: "short" }));
  } catch {
    return `${value.toLocaleString(language)}${UNIT_SPACE}${UNIT_SYMBOLS[unit]}`;
  }
}

function playTime(seconds: number | null, language: string): string {
  if (seconds === null) return NO_VALUE;
  const minutes = Math.floor(seconds / 60);
  const hours = Math.floor(minutes / 60);
  if (hours > 0) return `${amount(hours, "hour", language)} ${amount(minutes % 60, "minute", language)}`;
  return minutes > 0 ? amount(minutes, "minute", language) : `<${UNIT_SPACE}${amount(1, "minute", language)}`;
}
