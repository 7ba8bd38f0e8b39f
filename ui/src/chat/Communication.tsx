import { ArrowDown, MessageCircle } from "lucide-preact";
import { useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { type TextKey, useLanguage } from "../i18n";
import { Composer } from "./Composer";
import type { ChatMessage } from "./chatMessage";
import { EmptyFeed, Feed } from "./Feed";
import type { MessageActions } from "./Message";
import { type ConnectionState, useConnection } from "./useConnection";
import { usePosts } from "./usePosts";
import { useScrolling } from "./useScrolling";
import "./chat.css";
import "./composer.css";
import "./message.css";

export default function Communication() {
  const { t } = useLanguage();
  const { state, messages, interactions, poll } = useConnection();
  const { posts, error } = usePosts(poll);
  const { scroller, atBottom, highlightedId } = useScrolling();
  const [replyTarget, setReplyTarget] = useState<ChatMessage | null>(null);
  const input = useRef<HTMLTextAreaElement>(null);

  useLayoutEffect(scroller.follow, [messages]);

  function aimAt(target: ChatMessage | null) {
    setReplyTarget(target);
    input.current?.focus();
  }

  const actions = useMemo<MessageActions>(
    () => ({
      heart: posts.heart,
      jumpTo: scroller.jumpTo,
      reply(message) {
        posts.clearError();
        aimAt(message);
      },
    }),
    [posts, scroller],
  );

  function send(text: string, onAccepted: () => void) {
    return posts.send(text, replyTarget?.id, () => {
      onAccepted();
      setReplyTarget((current) => (current?.id === replyTarget?.id ? null : current));
      scroller.toBottom();
    });
  }

  return (
    <section class="server-chat" aria-labelledby="server-chat-title">
      <Header state={state} />
      <div class="server-chat-timeline">
        <div
          ref={scroller.feed}
          class="server-chat-feed"
          role="log"
          // biome-ignore lint/a11y/noNoninteractiveTabindex: the keyboard must be able to scroll the feed
          tabIndex={0}
          aria-label={t("Server chat")}
          onScroll={scroller.onScroll}
        >
          {messages.length === 0 && <EmptyFeed state={state} />}
          <Feed messages={messages} interactions={interactions} highlightedId={highlightedId} actions={actions} />
        </div>
        {!atBottom && (
          <button type="button" class="server-chat-jump" onClick={scroller.toBottom}>
            <ArrowDown size={14} /> <span>{t("Latest messages")}</span>
          </button>
        )}
      </div>
      <Composer
        input={input}
        replyTarget={replyTarget}
        interactions={interactions}
        error={error}
        onSend={send}
        onCancelReply={() => aimAt(null)}
        onResize={scroller.follow}
      />
    </section>
  );
}

const STATE_TEXTS: Record<ConnectionState, TextKey> = { loading: "Loading…", live: "Live", offline: "Reconnecting…" };

function Header({ state }: { state: ConnectionState }) {
  const { t } = useLanguage();
  return (
    <header class="server-chat-header">
      <div class="server-chat-heading">
        <MessageCircle size={24} strokeWidth={1.8} />
        <h1 id="server-chat-title">{t("Server chat")}</h1>
      </div>
      <span class={`server-chat-status ${state}`} role="status">
        {t(STATE_TEXTS[state])}
      </span>
    </header>
  );
}
