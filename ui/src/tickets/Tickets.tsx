import { Board, BoardHint } from "../board/Board";
import { CaseList } from "../cases/CaseList";
import { useCases } from "../cases/useCases";
import { useSelection } from "../cases/useSelection";
import { useLanguage } from "../i18n";
import { useFields } from "../shared/useFields";
import { Composer, EMPTY_DRAFT } from "./Composer";
import { Conversation } from "./Conversation";
import { TopicFields } from "./TopicFields";
import { APPEAL, CATEGORIES, isComplete, STATUSES, type Ticket, type Topic, ticket } from "./ticket";
import "./tickets.css";

interface TicketsProps {
  /** The punishment that an appeal would be about, or empty. */
  punishment: string;
  /** Opens on a new appeal against that punishment. */
  initialAppeal: boolean;
}

export default function Tickets({ punishment, initialAppeal }: TicketsProps) {
  const { t } = useLanguage();
  const { items, error, setError, post } = useCases("/cases/tickets", ticket);
  const { creating, selected, select, startCreating } = useSelection(items, initialAppeal);
  const [draft, changeDraft] = useFields(EMPTY_DRAFT);
  const [topic, changeTopic] = useFields<Topic>({
    subject: initialAppeal ? `${t(APPEAL)} ${punishment}` : "",
    category: initialAppeal ? APPEAL : CATEGORIES[0],
    punishment,
  });
  const message = { text: draft.text, ...draft.file };

  function open(item: Ticket) {
    select(item);
    changeDraft(EMPTY_DRAFT);
  }

  function startTicket() {
    startCreating();
    changeDraft(EMPTY_DRAFT);
    changeTopic({ punishment });
  }

  async function create() {
    const created = await post({ action: "create", ...topic, ...message });
    if (!created) return;
    open(created);
    changeTopic({ subject: "" });
  }

  async function reply() {
    if (await post({ action: "reply", id: selected?.id, internal: false, ...message })) changeDraft(EMPTY_DRAFT);
  }

  const newTicket = (
    <button type="button" onClick={startTicket}>
      {t("New ticket")}
    </button>
  );
  const list = (
    <>
      <CaseList
        prefix="tk"
        items={items}
        statuses={STATUSES}
        searchHint={t("Search tickets")}
        searched={({ id, subject, player }) => [id, subject, player]}
        title={({ subject }) => subject}
        selected={selected}
        onSelect={open}
      />
      {items.length === 0 && <small>{t("No tickets yet")}</small>}
    </>
  );

  return (
    <Board prefix="tk" title={t("My tickets")} tools={newTicket} error={error} list={list} chosenId={selected?.id}>
      {creating && <TopicFields topic={topic} onChange={changeTopic} />}
      {selected && <Conversation ticket={selected} />}
      {!creating && !selected && <BoardHint>{t("Select or create a ticket.")}</BoardHint>}
      {(creating || (selected && selected.status !== "CLOSED")) && (
        <Composer
          draft={draft}
          ready={!creating || isComplete(topic)}
          onChange={changeDraft}
          onError={setError}
          onSend={creating ? create : reply}
        />
      )}
    </Board>
  );
}
