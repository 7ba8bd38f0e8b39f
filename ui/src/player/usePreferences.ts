import { useRef, useState } from "preact/hooks";
import { isLanguageCode, type LanguageCode, useLanguage } from "../i18n";
import type { JsonCall } from "../shared/api";
import { fetchAvatar } from "../shared/avatar";
import { record, text } from "../shared/decode";
import { ignore } from "../shared/failure";
import { useApi } from "../shared/session";
import { useExclusive } from "../shared/useExclusive";
import { useTask } from "../shared/useTask";
import { encodePhoto } from "./photo";

const preferencesRecord = record({ language: text, avatarId: text });

export interface Preferences {
  /** An object URL of the player's photo; empty without one. */
  avatar: string;
  /** The first load has ended, however it went. A save is refused before that, and while `saving`. */
  ready: boolean;
  saving: boolean;
  saveLanguage(language: LanguageCode): Promise<void>;
  saveAvatar(file: Blob): Promise<void>;
}

/** The preferences that the Core API keeps. The language changes only when the Core API has confirmed it. */
export function usePreferences(): Preferences {
  const api = useApi();
  const { setLanguage } = useLanguage();
  const [avatarId, setAvatarId] = useState("");
  const [ready, setReady] = useState(false);
  const saving = useExclusive();
  const leaving = useRef<AbortSignal>();

  async function exchange(call: JsonCall) {
    const answer = await api.json("/player/preferences", preferencesRecord, { ...call, signal: leaving.current });
    if (!isLanguageCode(answer.language)) throw new Error("Invalid language");
    setAvatarId(answer.avatarId);
    setLanguage(answer.language);
  }

  useTask(async (signal) => {
    leaving.current = signal;
    await exchange({ timeoutMs: 7000 }).catch(ignore);
    setReady(true);
  }, []);

  async function save(makeBody: () => Promise<object>) {
    const failure = () => "Saving preferences failed";
    const put = async () => exchange({ method: "PUT", body: await makeBody(), timeoutMs: 7500, failure });
    if (!ready || !(await saving.run(put))) throw new Error("Preferences busy");
  }

  return {
    avatar: useAvatar(avatarId),
    ready,
    saving: saving.running,
    saveLanguage: (language) => save(async () => ({ language })),
    saveAvatar: (file) => save(async () => ({ avatar: await encodePhoto(file) })),
  };
}

function useAvatar(avatarId: string): string {
  const api = useApi();
  const [avatar, setAvatar] = useState("");
  useTask(
    async (signal) => {
      setAvatar("");
      const url = avatarId && (await fetchAvatar(api, avatarId, signal));
      if (!url) return;
      signal.addEventListener("abort", () => URL.revokeObjectURL(url));
      setAvatar(url);
    },
    [avatarId],
  );
  return avatar;
}
