import { useState } from "preact/hooks";
import { type Decoded, instant, list, record, text } from "../shared/decode";
import { pathSegment } from "../shared/pathSegment";
import { useApi } from "../shared/session";
import { usePoll } from "../shared/usePoll";

const TIMEOUT_MS = 10_000;

const devices = record({
  sessions: list(record({ id: text, device_name: text, created_at: instant })),
  currentSession: text,
});
const audit = record({ events: list(record({ id: text, created_at: instant, action: text })) });

export type Overview = Decoded<typeof devices> & Decoded<typeof audit>;

export function useSecurity() {
  const api = useApi();
  const [overview, setOverview] = useState<Overview | null>(null);
  const [error, setError] = useState("");
  const [busy, setBusy] = useState(false);

  const poll = usePoll({ everyMs: 10_000, overlap: "allow" }, async (signal) => {
    const call = { timeoutMs: TIMEOUT_MS, signal };
    try {
      const [sessions, events] = await Promise.all([
        api.json("/auth/sessions", devices, call),
        api.json("/auth/audit", audit, call),
      ]);
      setOverview({ ...sessions, ...events });
      setError("");
    } catch (failure) {
      setOverview(null);
      setError(String(failure));
    }
  });

  /** Ends the session with that id, or with "others" all but this device's. */
  async function revoke(id: string) {
    setBusy(true);
    try {
      await api.json(sessionPath(id), () => null, { method: "DELETE", timeoutMs: TIMEOUT_MS, answer: "none" });
      // The lists follow at once, but the buttons do not wait for them: a slow list must not hold them.
      poll.run();
    } catch (failure) {
      setError(String(failure));
    }
    setBusy(false);
  }

  return { overview, error, busy, revoke };
}

const sessionPath = (id: string) => `/auth/sessions/${pathSegment(id)}`;
