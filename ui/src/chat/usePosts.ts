import { useMemo, useState } from "preact/hooks";
import type { TextKey } from "../i18n";
import { useApi } from "../shared/session";
import type { Poll } from "../shared/usePoll";

const FORBIDDEN = 403;
const NOT_FOUND = 404;
const MUTED = "Chat is muted for this account.";

/** What the player does to the chat, and the last failure of it. `posts` keeps its identity. */
export function usePosts(poll: Poll) {
  const api = useApi();
  const [error, setError] = useState<TextKey | null>(null);

  const posts = useMemo(() => {
    // A refresh under way may have begun before the post, so it is replaced.
    const refresh = () => poll.run("replace");
    const clearError = () => setError(null);

    /** Resolves with null when no answer came. */
    function post(body: object) {
      clearError();
      return api.send("/communication", { body, timeoutMs: 8000 }).catch(() => null);
    }

    /** Calls `onAccepted` as soon as the server has the message, and resolves once the list shows it. */
    async function send(text: string, replyTo: string | undefined, onAccepted: () => void) {
      const answer = await post({ action: "send", channel: "public", text, replyTo });
      if (!answer?.ok) return setError(sendError(answer?.status, replyTo !== undefined));
      onAccepted();
      await refresh();
    }

    async function heart(id: string, active: boolean) {
      const answer = await post({ action: "heart", id, active });
      if (!answer?.ok) setError(answer?.status === FORBIDDEN ? MUTED : "Reaction could not be saved.");
      if (answer) await refresh();
    }

    return { send, heart, clearError };
  }, [api, poll]);

  return { posts, error };
}

export type Posts = ReturnType<typeof usePosts>["posts"];

function sendError(status: number | undefined, replying: boolean): TextKey {
  if (status === FORBIDDEN) return MUTED;
  return status === NOT_FOUND && replying ? "Original message unavailable" : "Message could not be sent.";
}
