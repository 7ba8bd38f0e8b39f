import { randomBytes, randomUUID } from "node:crypto";
import { bearerToken, HttpError, type Request } from "../http/message";

export interface MinecraftAccount {
  uuid: string;
  name: string;
}

export interface Player {
  username: string;
  email: string;
  rank: string;
  banned: boolean;
  muted: boolean;
  /** The linked Minecraft Java account. */
  minecraft: MinecraftAccount | null;
}

export interface Session {
  token: string;
  id: string;
  deviceName: string;
  createdAt: Date;
}

export interface SecurityEvent {
  id: string;
  action: string;
  createdAt: Date;
}

export const MINECRAFT_ACCOUNT: MinecraftAccount = { uuid: "5c0e1a7b9d3f4e62a8b1c4d7e0f31a2b", name: "Poutnik" };

/** The one player of the stand-in world, and that player's hub sessions. */
export class Accounts {
  readonly player: Player = {
    username: "Poutnik",
    email: "poutnik@example.org",
    rank: "EXPLORER",
    banned: false,
    muted: false,
    minecraft: { ...MINECRAFT_ACCOUNT },
  };
  readonly sessions = new Map<string, Session>();
  /** Newest first. */
  readonly securityEvents: SecurityEvent[] = [];

  /** Opens a hub session, as a finished sign-in does, and answers its token. */
  signIn(deviceName = "Corvela Hub · MacBook Air", createdAt = new Date()): string {
    const token = randomBytes(32).toString("hex");
    this.sessions.set(token, { token, id: randomUUID(), deviceName, createdAt });
    this.noteSecurityEvent(`Signed in on ${deviceName}`, createdAt);
    return token;
  }

  noteSecurityEvent(action: string, createdAt = new Date()): void {
    this.securityEvents.unshift({ id: randomUUID(), action, createdAt });
  }

  find(token: string | undefined): Session | undefined {
    return this.sessions.get(token?.toLowerCase() ?? "");
  }

  /** The session of the request's bearer token. Without one the request ends in 401. */
  authenticate(request: Request): Session {
    const session = this.find(bearerToken(request));
    if (!session) throw new HttpError(401, "The session has ended.");
    return session;
  }
}
