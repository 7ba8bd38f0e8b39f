import { Board, BoardHint } from "../board/Board";
import { CaseList } from "../cases/CaseList";
import { useCaseLabel } from "../cases/status";
import { useCases } from "../cases/useCases";
import { useSelection } from "../cases/useSelection";
import { useLanguage } from "../i18n";
import { useFields } from "../shared/useFields";
import { ReportForm } from "./ReportForm";
import { EMPTY_DRAFT, type Report, report, STATUSES } from "./report";
import "./reports.css";

export default function Reports() {
  const { t } = useLanguage();
  const caseLabel = useCaseLabel();
  const { items, error, setError, post } = useCases("/cases/reports", report);
  const { creating, selected, select, startCreating } = useSelection(items);
  const [draft, changeDraft] = useFields(EMPTY_DRAFT);
  const title = ({ target, category }: Report) => `${target} · ${caseLabel(category)}`;

  function startReport() {
    startCreating();
    changeDraft(EMPTY_DRAFT);
    setError("");
  }

  async function submit() {
    const created = await post({ action: "create", ...draft });
    if (created) select(created);
  }

  const newReport = (
    <button type="button" onClick={startReport}>
      {t("Report a player")}
    </button>
  );
  const list = (
    <CaseList
      prefix="rp"
      items={items}
      statuses={STATUSES}
      searchHint={t("Search reports")}
      searched={({ id, target, category }) => [id, target, category]}
      title={title}
      selected={selected}
      onSelect={select}
    />
  );

  return (
    <Board prefix="rp" title={t("My reports")} tools={newReport} error={error} list={list} chosenId={selected?.id}>
      {creating && <ReportForm draft={draft} onChange={changeDraft} onError={setError} onSubmit={submit} />}
      {selected && <ReportDetail title={title(selected)} report={selected} />}
      {!creating && !selected && <BoardHint>{t("Select a report.")}</BoardHint>}
    </Board>
  );
}

function ReportDetail({ title, report }: { title: string; report: Report }) {
  const caseLabel = useCaseLabel();
  return (
    <>
      <h2>{title}</h2>
      <small>
        {report.id} · {caseLabel(report.status)} · {report.created}
      </small>
      <p class="rp-description">{report.description}</p>
      {report.evidence && <img class="rp-image" src={report.evidence} alt="Evidence" />}
      {report.result && (
        <div class="board-card">
          <h3>CORVELA Moderation</h3>
          <p class="rp-description">{report.result}</p>
        </div>
      )}
    </>
  );
}
