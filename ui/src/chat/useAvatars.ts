import { useEffect, useMemo, useState } from "preact/hooks";
import { fetchAvatar } from "../shared/avatar";
import { useApi } from "../shared/session";
import type { ChatMessage } from "./chatMessage";

/** Object URLs by avatar id. */
export type Avatars = ReadonlyMap<string, string>;

const WORKERS = 4;

/** The pictures of the messages' authors, as far as they have arrived. */
export function useAvatars(messages: ChatMessage[]): Avatars {
  const api = useApi();
  const [avatars, setAvatars] = useState<Avatars>(new Map());
  const ids = useMemo(() => [...new Set(messages.map(({ avatarId }) => avatarId))].filter(Boolean).sort(), [messages]);

  useEffect(() => {
    const controller = new AbortController();
    const waiting = [...ids];
    const loaded = new Map<string, string>();

    async function work() {
      for (let id = waiting.shift(); id && !controller.signal.aborted; id = waiting.shift()) {
        const picture = await fetchAvatar(api, id, controller.signal);
        if (picture) setAvatars(new Map(loaded.set(id, picture)));
      }
    }

    setAvatars(new Map());
    for (let worker = 0; worker < WORKERS; worker++) work();
    return () => {
      controller.abort();
      for (const picture of loaded.values()) URL.revokeObjectURL(picture);
    };
  }, [api, JSON.stringify(ids)]);

  return avatars;
}
