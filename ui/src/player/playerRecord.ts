import { type Decoded, instant, list, number, optional, record, text } from "../shared/decode";

const minecraftAccount = record({
  uuid: text,
  name: text,
  connection: text,
  metrics: record({
    playTimeSeconds: number,
    blocksMined: number,
    distanceWalked: number,
    mobsDefeated: number,
    deaths: number,
  }),
  playedSeconds: number,
  events: list(record({ id: text, kind: text, time: instant })),
});

const ban = record({ punishmentId: text, reason: text, duration: text, expiresAt: instant });

const penalty = record({
  id: text,
  type: text,
  punishmentId: text,
  reason: text,
  author: text,
  duration: text,
  issuedAt: instant,
  expiresAt: instant,
  revokedAt: Boolean,
});

export const playerRecord = record({
  rank: text,
  minecraft: optional(minecraftAccount),
  ban: optional(ban),
  mute: Boolean,
  records: list(penalty),
});

export type MinecraftAccount = Decoded<typeof minecraftAccount>;
export type Ban = Decoded<typeof ban>;
export type Penalty = Decoded<typeof penalty>;
export type PlayerRecord = Decoded<typeof playerRecord>;
