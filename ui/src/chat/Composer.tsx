import { Reply, SendHorizontal, X } from "lucide-preact";
import type { RefObject } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { Alert } from "../components/Alert";
import { type TextKey, useLanguage } from "../i18n";
import { useExclusive } from "../shared/useExclusive";
import type { ChatMessage } from "./chatMessage";

const MAX_LENGTH = 500;
const MAX_HEIGHT_PX = 142;
/** What WebKit reports for the Enter that ends an input method's composition, when `isComposing` is false already. */
const COMPOSING_KEY_CODE = 229;

interface ComposerProps {
  input: RefObject<HTMLTextAreaElement>;
  replyTarget: ChatMessage | null;
  interactions: boolean;
  error: TextKey | null;
  onSend(text: string, onAccepted: () => void): Promise<void>;
  onCancelReply(): void;
  onResize(): void;
}

/** Keeps the text to itself, so that a keystroke draws nothing else. */
export function Composer({ input, replyTarget, interactions, error, onSend, onCancelReply, onResize }: ComposerProps) {
  const { t } = useLanguage();
  const [text, setText] = useState("");
  const { running: sending, run: runAlone } = useExclusive();
  const sendable = text.trim() !== "" && (interactions || !replyTarget);

  useLayoutEffect(() => {
    if (input.current) fitToContent(input.current);
    onResize();
  }, [text, replyTarget, error]);

  function send() {
    if (!sendable) return;
    runAlone(async () => {
      await onSend(text.trim(), () => setText((current) => (current === text ? "" : current)));
      input.current?.focus();
    });
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.isComposing || event.keyCode === COMPOSING_KEY_CODE) return;
    if (event.key === "Escape" && replyTarget) onCancelReply();
    else if (event.key === "Enter" && !event.shiftKey) send();
    else return;
    event.preventDefault();
  }

  return (
    <div class="server-chat-composer">
      <Alert class="server-chat-error" text={error && t(error)} />
      {replyTarget && <ReplyDraft target={replyTarget} onCancel={onCancelReply} />}
      <div class="server-chat-input">
        <textarea
          ref={input}
          rows={1}
          maxLength={MAX_LENGTH}
          placeholder={t("Write a message…")}
          aria-label={t("Write a message…")}
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
          onKeyDown={onKeyDown}
        />
        <button type="button" title={t("Send")} aria-label={t("Send")} disabled={sending || !sendable} onClick={send}>
          <SendHorizontal size={18} />
        </button>
      </div>
      <div class="server-chat-hint">
        <span>{t("Send with Enter · Shift + Enter for a new line")}</span>
        {text && <span>{`${text.length}/${MAX_LENGTH}`}</span>}
      </div>
    </div>
  );
}

function fitToContent(textArea: HTMLTextAreaElement) {
  textArea.style.height = "auto";
  textArea.style.height = `${Math.min(textArea.scrollHeight, MAX_HEIGHT_PX)}px`;
}

function ReplyDraft({ target, onCancel }: { target: ChatMessage; onCancel(): void }) {
  const { t } = useLanguage();
  return (
    <div class="server-chat-reply-draft">
      <Reply size={16} />
      <div>
        <p>
          {t("Replying to")} <strong>{target.author}</strong>
        </p>
        <p>{target.text}</p>
      </div>
      <button type="button" title={t("Cancel reply")} aria-label={t("Cancel reply")} onClick={onCancel}>
        <X size={16} />
      </button>
    </div>
  );
}
