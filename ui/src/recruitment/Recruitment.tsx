import { useState } from "preact/hooks";
import { Board, BoardHint, BoardItem } from "../board/Board";
import { useLanguage } from "../i18n";
import { classes } from "../shared/text";
import { ApplicationDetail } from "./ApplicationDetail";
import { Questionnaire } from "./Questionnaire";
import type { Answers, Application, Position } from "./records";
import { useRecruitment } from "./useRecruitment";
import "./recruitment.css";

type Tab = "positions" | "applications";

const NO_ANSWERS: Answers = new Map();

export default function Recruitment() {
  const { t, label } = useLanguage();
  const { positions, applications, error, submit, sendMessage } = useRecruitment();
  const [{ tab, selectedId }, setView] = useState<{ tab: Tab; selectedId?: string }>({ tab: "positions" });
  const [answers, setAnswers] = useState(NO_ANSWERS);
  const [message, setMessage] = useState("");

  function choose(id: string) {
    setView({ tab, selectedId: id });
    if (tab === "positions") setAnswers(NO_ANSWERS);
    else setMessage("");
  }

  async function apply({ id, open }: Position) {
    const application = open && (await submit(id, answers));
    if (!application) return;
    setView({ tab: "applications", selectedId: application.id });
    setAnswers(NO_ANSWERS);
  }

  async function send({ id }: Application) {
    if (await sendMessage(id, message)) setMessage("");
  }

  function positionDetail() {
    const position = positions.find(({ id }) => id === selectedId);
    if (!position) return <BoardHint>{t("Select a position.")}</BoardHint>;
    const answer = (id: string, value: string) => setAnswers((earlier) => new Map(earlier).set(id, value));
    return <Questionnaire position={position} answers={answers} onAnswer={answer} onSubmit={() => apply(position)} />;
  }

  function applicationDetail() {
    const application = applications.find(({ id }) => id === selectedId);
    if (!application) return <BoardHint>{t("Select an application.")}</BoardHint>;
    return (
      <ApplicationDetail
        application={application}
        message={message}
        onMessage={setMessage}
        onSend={() => send(application)}
      />
    );
  }

  const tabButton = (target: Tab, text: string) => (
    <button
      type="button"
      class={classes(tab === target && "chosen")}
      aria-pressed={tab === target}
      onClick={() => setView({ tab: target })}
    >
      {text}
    </button>
  );
  const tabs = (
    <>
      {tabButton("positions", t("Open positions"))}
      {tabButton("applications", `${t("My applications")} (${applications.length})`)}
    </>
  );

  const item = ({ id, title }: Position | Application, status: string) => (
    <BoardItem
      key={id}
      prefix="rec"
      title={title}
      status={status}
      chosen={id === selectedId}
      onChoose={() => choose(id)}
    />
  );
  const list =
    tab === "positions"
      ? positions.filter(({ open }) => open).map((position) => item(position, t("Open")))
      : applications.map((application) => item(application, label(application.status)));

  return (
    <Board prefix="rec" title={t("Recruitment")} tools={tabs} error={error} list={list} chosenId={selectedId}>
      {tab === "positions" ? positionDetail() : applicationDetail()}
    </Board>
  );
}
