import { json, noContent } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts, Session } from "../accounts";
import { withId } from "./actions";
import { daysAgo } from "./time";

const OTHER_DEVICE = "Corvela Hub · iMac";

/** The account begins with a session on another device, so that there is one to revoke. */
export function serveSecurity(api: Router, accounts: Accounts): void {
  accounts.signIn(OTHER_DEVICE, daysAgo(6));
  const sessions = () => [...accounts.sessions.values()];

  function revoke({ token, deviceName }: Session) {
    accounts.sessions.delete(token);
    accounts.noteSecurityEvent(`Revoked the session on ${deviceName}`);
  }

  api.get("/auth/sessions", (request) =>
    json({
      currentSession: accounts.authenticate(request).id,
      sessions: sessions().map(({ id, deviceName, createdAt }) => ({
        id,
        device_name: deviceName,
        created_at: createdAt,
      })),
    }),
  );
  api.get("/auth/audit", (request) => {
    accounts.authenticate(request);
    return json({
      events: accounts.securityEvents.map(({ id, action, createdAt }) => ({ id, action, created_at: createdAt })),
    });
  });
  api.on("DELETE", "/auth/sessions/:id", (request, { id }) => {
    const current = accounts.authenticate(request);
    const ending = id === "others" ? sessions().filter((session) => session !== current) : [withId(sessions(), id)];
    ending.forEach(revoke);
    return noContent();
  });
}
