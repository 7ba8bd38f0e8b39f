import { randomBytes, randomUUID } from "node:crypto";
import { HttpError, json, jsonBody } from "../http/message";
import type { Router } from "../http/router";
import type { Accounts } from "./accounts";

/** What the game is started with, besides the linked account's name and id. */
export interface GameSession {
  accessToken: string;
  xuid: string;
  clientId: string;
}

export function serveLaunch(api: Router, accounts: Accounts): GameSession {
  const session: GameSession = {
    accessToken: `stand-in.${randomBytes(48).toString("base64url")}`,
    xuid: "2535400000000001",
    clientId: randomUUID(),
  };
  api.post("/player/minecraft", (request) => {
    if (jsonBody(request).action !== "launch") return undefined;
    accounts.authenticate(request);
    const { banned, minecraft } = accounts.player;
    if (banned) throw new HttpError(403, "Game access is suspended.");
    if (!minecraft) throw new HttpError(409, "No Minecraft account is linked.");
    return json({ uuid: minecraft.uuid, name: minecraft.name, ...session });
  });
  return session;
}
