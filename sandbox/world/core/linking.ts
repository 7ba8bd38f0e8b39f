import { HttpError, json, jsonBody } from "../http/message";
import type { Router } from "../http/router";
import { type Accounts, MINECRAFT_ACCOUNT } from "./accounts";
import { type DeviceCode, issueDeviceCode } from "./device-code";

const DAY_MS = 86_400_000;

/** Linking the Minecraft account. The action "launch" of the same path is served by launch.ts. */
export function serveLinking(api: Router, accounts: Accounts): void {
  const { player } = accounts;
  let pending: DeviceCode | null = null;
  let verifiedAt = Date.now() - 12 * DAY_MS;

  const profile = () => player.minecraft && { ...player.minecraft, verifiedAt: new Date(verifiedAt).toISOString() };

  const actions = {
    start() {
      pending = issueDeviceCode();
      return pending;
    },
    poll() {
      if (!pending) throw new HttpError(409, "No verification is open.");
      pending = null;
      verifiedAt = Date.now();
      player.minecraft = { ...MINECRAFT_ACCOUNT };
      return { state: "linked", profile: profile() };
    },
    cancel() {
      pending = null;
      return {};
    },
    unlink() {
      pending = null;
      player.minecraft = null;
      return {};
    },
  };

  api.get("/player/minecraft", (request) => {
    accounts.authenticate(request);
    return json({ configured: true, profile: profile(), pending });
  });

  api.post("/player/minecraft", (request) => {
    const action = String(jsonBody(request).action);
    if (!Object.hasOwn(actions, action)) return undefined;
    accounts.authenticate(request);
    return json(actions[action as keyof typeof actions]());
  });
}
