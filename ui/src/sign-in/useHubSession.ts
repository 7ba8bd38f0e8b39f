import { useEffect, useState } from "preact/hooks";
import { invoke } from "../shared/bridge";
import { ignore } from "../shared/failure";
import { useExclusive } from "../shared/useExclusive";
import { usePoll } from "../shared/usePoll";
import { endServerSession, fetchProfile, type Profile, SessionEnded } from "./authApi";

interface HubSession {
  token: string;
  profile: Profile;
}

export type Phase = "loading" | "retry" | "done";
export type Notice = "storage" | "logout" | "server";

const forgetToken = (token: string) => invoke("forget_hub_session", { token });

async function restoreSession(): Promise<HubSession | null> {
  const token = await invoke("load_hub_session");
  if (!token) return null;
  try {
    return { token, profile: await fetchProfile(token) };
  } catch (failure) {
    if (!(failure instanceof SessionEnded)) throw failure;
    await forgetToken(token).catch(ignore);
    return null;
  }
}

/** Ends a token on this device and on the server, and tells how each went. */
function endEverywhere(token: string) {
  return Promise.allSettled([forgetToken(token), endServerSession(token)]);
}

/** A token that no session will use: neither this device nor the server keeps it. */
async function discard(token: string): Promise<void> {
  await endEverywhere(token);
}

/** The hub session from its restoring or opening to its end. */
export function useHubSession() {
  const [session, setSession] = useState<HubSession | null>(null);
  const [phase, setPhase] = useState<Phase>("loading");
  const [notice, setNotice] = useState<Notice | null>(null);
  const signingOut = useExclusive();

  /** A late answer about an earlier token must not end the session that followed it. */
  const end = (token: string) => setSession((current) => (current?.token === token ? null : current));

  async function restore() {
    setSession(await restoreSession());
    setPhase("done");
  }

  /** Opens the session of a new token, unless `cancelled` aborts first: then the token is ended everywhere. */
  async function signIn(token: string, keep: () => boolean, cancelled: AbortSignal) {
    const profile = await fetchProfile(token).catch(async (failure) => {
      await endServerSession(token).catch(ignore);
      throw failure;
    });
    if (cancelled.aborted) return discard(token);
    const saved = await invoke("save_hub_session", { token: keep() ? token : null }).then(
      () => true,
      () => false,
    );
    if (cancelled.aborted) return discard(token);
    setNotice(saved ? null : "storage");
    setSession({ token, profile });
  }

  async function signOut(token: string) {
    const [device, server] = await endEverywhere(token);
    if (device.status === "rejected" && server.status === "rejected") return setNotice("logout");
    setNotice(server.status === "rejected" ? "server" : null);
    end(token);
  }

  async function check(token: string) {
    try {
      await fetchProfile(token);
    } catch (failure) {
      if (!(failure instanceof SessionEnded)) return;
      forgetToken(token).catch(ignore);
      end(token);
    }
  }

  useEffect(() => {
    if (phase === "loading") restore().catch(() => setPhase("retry"));
  }, [phase]);

  usePoll(
    { everyMs: 30_000, overlap: "allow", immediate: false, enabled: session !== null, restartOn: session?.token },
    async () => session && check(session.token),
  );

  return {
    session,
    phase,
    setPhase,
    notice,
    dismissNotice: () => setNotice(null),
    signIn,
    signingOut: signingOut.running,
    signOut: (token: string) => signingOut.run(() => signOut(token)),
  };
}
