import { SubmitButton } from "../board/Board";
import { TextArea } from "../components/fields";
import { useLanguage } from "../i18n";
import { NO_VALUE } from "../shared/text";
import type { Application } from "./records";

interface ApplicationDetailProps {
  application: Application;
  message: string;
  onMessage(text: string): void;
  onSend(): void;
}

export function ApplicationDetail({ application, message, onMessage, onSend }: ApplicationDetailProps) {
  const { t, label } = useLanguage();
  return (
    <>
      <h2>
        {application.title} · {label(application.status)}
      </h2>
      <small>{application.id}</small>
      {application.answers.map((answer) => card(answer.label, answer.value || NO_VALUE))}
      <h3>{t("Conversation")}</h3>
      {application.messages.map(({ author, text }) => card(author, text))}
      <TextArea hint={t("Write a message…")} value={message} onChange={onMessage} />
      <SubmitButton disabled={!message.trim()} onClick={onSend}>
        {t("Send")}
      </SubmitButton>
    </>
  );
}

function card(caption: string, text: string) {
  return (
    <div class="board-card rec-question">
      <small>{caption}</small>
      <p>{text}</p>
    </div>
  );
}
