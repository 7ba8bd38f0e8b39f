import { MessageCircle } from "lucide-preact";
import { Fragment } from "preact";
import { type TextKey, useLanguage } from "../i18n";
import { formatDate } from "../shared/dates";
import { memo } from "../shared/memo";
import type { ChatMessage } from "./chatMessage";
import { Message, type MessageActions } from "./Message";
import { useAvatars } from "./useAvatars";
import type { ConnectionState } from "./useConnection";

interface FeedProps {
  messages: ChatMessage[];
  interactions: boolean;
  highlightedId: string | undefined;
  actions: MessageActions;
}

/** The messages, with a separator before the first of each day. */
export const Feed = memo(({ messages, interactions, highlightedId, actions }: FeedProps) => {
  const { language } = useLanguage();
  const avatars = useAvatars(messages);
  const ids = new Set(messages.map(({ id }) => id));
  const days = messages.map(({ time }) => formatDate(time, language, "longDay"));

  return (
    <>
      {messages.map((message, index) => (
        <Fragment key={message.id}>
          {days[index] !== days[index - 1] && <div class="server-chat-day">{days[index]}</div>}
          <Message
            message={message}
            avatar={avatars.get(message.avatarId)}
            highlighted={message.id === highlightedId}
            quoteInFeed={message.reply !== null && ids.has(message.reply.id)}
            interactions={interactions}
            actions={actions}
          />
        </Fragment>
      ))}
    </>
  );
});

const EMPTY_TEXTS: Record<ConnectionState, TextKey> = {
  loading: "Loading…",
  live: "No messages yet.",
  offline: "Chat could not be loaded.",
};

export function EmptyFeed({ state }: { state: ConnectionState }) {
  const { t } = useLanguage();
  return (
    <div class="server-chat-empty">
      <MessageCircle size={44} strokeWidth={1.3} />
      <p role="status">{t(EMPTY_TEXTS[state])}</p>
    </div>
  );
}
