import { useCaseLabel } from "../cases/status";
import type { Ticket } from "./ticket";

export function Conversation({ ticket: { id, subject, status, punishment, messages } }: { ticket: Ticket }) {
  const caseLabel = useCaseLabel();
  return (
    <>
      <h2>{subject}</h2>
      <small>
        {id} · {caseLabel(status)}
        {punishment && ` · ${punishment}`}
      </small>
      <div class="tk-messages">{messages.map(message)}</div>
    </>
  );
}

function message({ author, at, text, attachment, filename }: Ticket["messages"][number]) {
  const name = filename || "attachment";
  return (
    <article class="board-card">
      <small>
        {author} · {at}
      </small>
      <p>{text}</p>
      {attachment && (
        <a href={attachment} download={name}>
          {name}
        </a>
      )}
    </article>
  );
}
