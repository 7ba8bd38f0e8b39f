import { Heart } from "lucide-preact";
import { useState } from "preact/hooks";
import { useLanguage } from "../i18n";
import { useExclusive } from "../shared/useExclusive";
import type { ChatMessage } from "./chatMessage";
import type { Posts } from "./usePosts";

/** Shows the player's wish at once, and the server's state again when the reaction has been saved or has failed. */
export function HeartButton({ message, save }: { message: ChatMessage; save: Posts["heart"] }) {
  const { language, t } = useLanguage();
  const { running: saving, run: runAlone } = useExclusive();
  const [wish, setWish] = useState(false);
  const hearted = saving ? wish : message.hearted;
  const count = (message.hearts ?? 0) + Number(hearted) - Number(message.hearted);
  const shownCount = count.toLocaleString(language);

  function toggle() {
    setWish(!message.hearted);
    return save(message.id, !message.hearted);
  }

  return (
    <button
      type="button"
      class="server-chat-heart"
      title={t("Heart reaction")}
      aria-label={count > 0 ? `${t("Heart reaction")}, ${shownCount}` : t("Heart reaction")}
      aria-pressed={hearted}
      disabled={saving}
      onClick={() => runAlone(toggle)}
    >
      <Heart size={16} />
      {count > 0 && <span>{shownCount}</span>}
    </button>
  );
}
