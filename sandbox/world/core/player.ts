import { json } from "../http/message";
import type { Router } from "../http/router";
import type { Accounts } from "./accounts";

const HOUR_MS = 3_600_000;
const hoursAgo = (hours: number) => Date.now() - Math.round(hours * HOUR_MS);

function penalty(punishmentId: number, type: string, reason: string, issuedHoursAgo: number, days: number | null) {
  const issuedAt = hoursAgo(issuedHoursAgo);
  return {
    id: `penalty-${punishmentId}`,
    type,
    punishmentId,
    reason,
    author: "Strazce",
    duration: days === null ? "No expiry" : `${days} days`,
    issuedAt: new Date(issuedAt).toISOString(),
    expiresAt: days === null ? null : issuedAt + days * 24 * HOUR_MS,
    revokedAt: null,
  };
}

/** The player's record. Setting `banned` or `muted` on `accounts.player` brings the matching penalty with it. */
export function servePlayer(api: Router, accounts: Accounts) {
  const ban = penalty(1482, "BAN", "Using a modified client to find ores", 5, 14);
  const mute = penalty(1467, "MUTE", "Flooding the public chat", 9, 2);
  const pastPenalties = [
    penalty(1130, "WARN", "Building on a neighbour's claim", 24 * 19, null),
    penalty(874, "MUTE", "Advertising another server", 24 * 64, 3),
  ];
  const character = {
    /** "online" and "unverified" each show a line under the play button. */
    connection: "offline",
    metrics: { playTimeSeconds: 312_540, blocksMined: 48_213, distanceWalked: 286_904, mobsDefeated: 1873, deaths: 41 },
    events: [2.4, 5.1, 26.7, 28.2, 71.3, 75.8].map((hours, index) => ({
      id: `visit-${index}`,
      kind: index % 2 === 0 ? "leave" : "join",
      time: new Date(hoursAgo(hours)).toISOString(),
    })),
  };

  api.get("/player/me", (request) => {
    accounts.authenticate(request);
    const { rank, minecraft, banned, muted } = accounts.player;
    return json({
      rank,
      minecraft: minecraft && { ...minecraft, ...character },
      ban: banned ? ban : null,
      mute: muted ? mute : null,
      records: [...(banned ? [ban] : []), ...(muted ? [mute] : []), ...pastPenalties],
    });
  });
  return character;
}
