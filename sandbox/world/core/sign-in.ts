import { randomBytes } from "node:crypto";
import { HttpError, json, jsonBody, noContent } from "../http/message";
import type { Router } from "../http/router";
import type { Accounts } from "./accounts";
import { issueDeviceCode } from "./device-code";

export function serveSignIn(api: Router, accounts: Accounts): void {
  const tickets = new Set<unknown>();

  function start() {
    const ticket = randomBytes(32).toString("hex");
    tickets.add(ticket);
    return json({ ...issueDeviceCode(), ticket });
  }

  api.post("/auth/microsoft", (request) => {
    const { action, ticket } = jsonBody(request);
    if (action === "start") return start();
    if (action !== "poll" && action !== "cancel") throw new HttpError(400, "Unknown action.");
    if (!tickets.delete(ticket)) throw new HttpError(404, "This sign-in is no longer open.");
    return json(action === "poll" ? { state: "signed_in", token: accounts.signIn() } : { state: "cancelled" });
  });

  api.get("/auth/me", (request) => {
    accounts.authenticate(request);
    const { username, email, rank } = accounts.player;
    return json({ username, email, rank });
  });

  api.post("/auth/logout", (request) => {
    accounts.sessions.delete(accounts.authenticate(request).token);
    return noContent();
  });
}
