import { useEffect } from "preact/hooks";
import { invoke } from "../shared/bridge";
import type { DeviceCode } from "../shared/deviceCode";
import { WordedError } from "../shared/failure";
import { useApi } from "../shared/session";
import { useChanges } from "../shared/useChanges";
import { useExclusive } from "../shared/useExclusive";
import { useFields } from "../shared/useFields";
import { useTask } from "../shared/useTask";
import { type Link, linkApi } from "./linkApi";

interface State extends Link {
  busy: boolean;
  copied: boolean;
  failure: unknown;
}

const UNKNOWN: State = { configured: false, profile: null, pending: null, busy: false, copied: false, failure: null };

export type AccountLink = ReturnType<typeof useAccountLink>;

export function useAccountLink() {
  const api = linkApi(useApi());
  const [state, update] = useFields(UNKNOWN);
  const starting = useExclusive();
  // Marked by a cancel or an unlink, so that no answer still under way can bring the verification back.
  const changes = useChanges();

  /** An `update` for the answers to a request that is sent now. */
  function updateWhileCurrent() {
    const current = changes.sending();
    return (fields: Partial<State>) => {
      if (current()) update(fields);
    };
  }

  function load() {
    const apply = updateWhileCurrent();
    return api.load().then(
      (link) => apply({ ...link, failure: null }),
      (failure) => apply({ configured: false, failure }),
    );
  }

  function start() {
    const apply = updateWhileCurrent();
    apply({ busy: true, copied: false, failure: null });
    return api.start().then(
      (pending) => apply({ pending, busy: false }),
      (failure) => apply({ failure, busy: false }),
    );
  }

  async function end(action: "cancel" | "unlink") {
    changes.mark();
    update({ pending: null, copied: false, busy: true });
    await api.end(action).then(load, (failure) => update({ failure }));
    update({ busy: false });
  }

  async function verify(pending: DeviceCode, signal: AbortSignal) {
    const apply = updateWhileCurrent();
    const outcome = await api.awaitLink(pending, signal).then(
      (profile) => ({ profile, failure: null }),
      (failure) => ({ failure }),
    );
    if (!signal.aborted) apply({ ...outcome, pending: null });
  }

  function open({ verificationUri: url }: DeviceCode) {
    invoke("shell.open_url", { url }).catch(() => update({ failure: new WordedError("Open Microsoft", ` · ${url}`) }));
  }

  async function copy({ userCode }: DeviceCode) {
    try {
      await navigator.clipboard.writeText(userCode);
      update({ copied: true });
    } catch {
      update({ failure: new WordedError("Copy code", ` · ${userCode}`) });
    }
  }

  useEffect(() => {
    load();
  }, []);
  useTask((signal) => state.pending && verify(state.pending, signal), [state.pending]);

  return { ...state, load, start: () => starting.run(start), end, open, copy };
}
