import { useState } from "preact/hooks";
import type { Api } from "../shared/api";
import { useApi } from "../shared/session";
import { usePoll } from "../shared/usePoll";
import { type PlayerRecord, playerRecord } from "./playerRecord";

export interface PlayerData {
  /** Null before the first answer and after a failure: a ban may have begun meanwhile, so nothing old is kept. */
  data: PlayerRecord | null;
  error: string;
}

async function loadPlayer(api: Api, signal: AbortSignal): Promise<PlayerData> {
  try {
    return { data: await api.json("/player/me", playerRecord, { timeoutMs: 7000, signal }), error: "" };
  } catch (failure) {
    return { data: null, error: String(failure) };
  }
}

export function usePlayerData(): PlayerData {
  const api = useApi();
  const [state, setState] = useState<PlayerData>({ data: null, error: "" });
  usePoll({ everyMs: 5000, overlap: "skip" }, async (signal) => {
    const next = await loadPlayer(api, signal);
    if (!signal.aborted) setState(next);
  });
  return state;
}
