import { Reply } from "lucide-preact";
import { useLanguage } from "../i18n";
import { formatDate } from "../shared/dates";
import { memo } from "../shared/memo";
import { classes, initial } from "../shared/text";
import { type ChatMessage, elementId } from "./chatMessage";
import { HeartButton } from "./HeartButton";
import type { Posts } from "./usePosts";

export interface MessageActions {
  reply(message: ChatMessage): void;
  heart: Posts["heart"];
  jumpTo(id: string): void;
}

interface MessageProps {
  message: ChatMessage;
  avatar: string | undefined;
  highlighted: boolean;
  /** The message that this one quotes is in the feed. */
  quoteInFeed: boolean;
  interactions: boolean;
  actions: MessageActions;
}

export const Message = memo(({ message, avatar, highlighted, quoteInFeed, interactions, actions }: MessageProps) => {
  const { language, t } = useLanguage();
  const { id, author, time, text, own, reply } = message;
  return (
    <article
      id={elementId(id)}
      class={classes("server-chat-message", own && "own", highlighted && "highlighted")}
      tabIndex={-1}
    >
      <span class="server-chat-avatar" aria-hidden="true">
        {avatar ? <img src={avatar} alt="" /> : initial(author, language)}
      </span>
      <div class="server-chat-copy">
        <div class="server-chat-meta">
          <strong>{author}</strong>
          <time dateTime={String(time ?? "")}>{formatDate(time, language, "shortDateTime")}</time>
        </div>
        {reply && <Quote {...reply} onJump={quoteInFeed ? () => actions.jumpTo(reply.id) : undefined} />}
        {message.replyUnavailable && <Quote text={t("Original message unavailable")} />}
        <p>{text}</p>
      </div>
      {interactions && (
        <div class="server-chat-actions">
          <button
            type="button"
            class="server-chat-reply"
            title={t("Reply")}
            aria-label={t("Reply")}
            onClick={() => actions.reply(message)}
          >
            <Reply size={16} />
          </button>
          <HeartButton message={message} save={actions.heart} />
        </div>
      )}
    </article>
  );
});

function Quote({ author, text, onJump }: { author?: string; text: string; onJump?: () => void }) {
  const { t } = useLanguage();
  const content = (
    <>
      <Reply size={13} />
      {author && <strong>{author}</strong>}
      <span>{text}</span>
    </>
  );
  if (!onJump) return <div class="server-chat-quote">{content}</div>;
  return (
    <button type="button" class="server-chat-quote clickable" title={t("Go to original message")} onClick={onJump}>
      {content}
    </button>
  );
}
