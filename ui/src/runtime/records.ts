import { type Decoded, flag, number, optional, record, text } from "../shared/decode";

export const releaseRecord = record({
  release: optional(record({ version: text })),
  installationEnabled: flag,
  launchEnabled: flag,
  managedOlvarin: flag,
  installedProfile: optional(record({ minecraftVersion: text, fabricVersion: text })),
});
export type Release = Decoded<typeof releaseRecord>;

export const serverRecord = record({ state: text, onlinePlayers: number, maxPlayers: number });
export type GameServer = Decoded<typeof serverRecord>;
