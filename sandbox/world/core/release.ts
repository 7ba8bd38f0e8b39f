import { json } from "../http/message";
import type { Router } from "../http/router";

export interface ReleaseRecord {
  installationEnabled: boolean;
  launchEnabled: boolean;
  managedOlvarin: boolean;
  release: { version: string; minecraftVersion: string; fabricVersion: string; javaMajor: number };
  installedProfile: { minecraftVersion: string; fabricVersion: string };
}

export interface ServerRecord {
  state: string;
  minecraftVersion: string;
  onlinePlayers: number;
  maxPlayers: number;
}

/** Both records are answered as they stand at the moment of the request, so change them in place. */
export function serveRelease(api: Router): { release: ReleaseRecord; server: ServerRecord } {
  const release: ReleaseRecord = {
    installationEnabled: true,
    launchEnabled: true,
    managedOlvarin: true,
    release: { version: "1.0.0", minecraftVersion: "1.21.1", fabricVersion: "0.16.14", javaMajor: 21 },
    installedProfile: { minecraftVersion: "26.3", fabricVersion: "0.20.1" },
  };
  const server: ServerRecord = { state: "online", minecraftVersion: "26.3", onlinePlayers: 17, maxPlayers: 60 };
  api.get("/game/release", () => json(release));
  api.get("/game/server", () => json(server));
  return { release, server };
}
