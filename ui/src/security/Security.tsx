import { Alert } from "../components/Alert";
import { useLanguage } from "../i18n";
import { formatDate } from "../shared/dates";
import { type Overview, useSecurity } from "./useSecurity";
import "./security.css";

export default function Security() {
  const { t } = useLanguage();
  const { overview, error, busy, revoke } = useSecurity();
  const hasOthers = overview?.sessions.some(({ id }) => id !== overview.currentSession);
  const unavailable = <p>{t("Unavailable")}</p>;

  function revokeOthers() {
    if (confirm(t("Revoke other sessions in this application?"))) revoke("others");
  }

  return (
    <section class="security-module">
      <h2>{t("Account and security")}</h2>
      <Alert text={error} />
      <div class="security-row">
        <h3>{t("Devices & sessions")}</h3>
        <button type="button" disabled={busy || !hasOthers} onClick={revokeOthers}>
          {t("Revoke other sessions")}
        </button>
      </div>
      {overview ? <Sessions overview={overview} busy={busy} onRevoke={revoke} /> : unavailable}
      <h3>{t("Account security history")}</h3>
      {overview ? <History events={overview.events} /> : unavailable}
    </section>
  );
}

function Sessions({ overview, busy, onRevoke }: { overview: Overview; busy: boolean; onRevoke(id: string): void }) {
  const { language, t } = useLanguage();
  return (
    <>
      {overview.sessions.map(({ id, device_name, created_at }) => (
        <article key={id} class="security-card security-row">
          <div class="security-lines">
            <strong>{device_name}</strong>
            <small>
              {formatDate(created_at, language)} · {t(id === overview.currentSession ? "Current" : "Active")}
            </small>
          </div>
          {id !== overview.currentSession && (
            <button type="button" disabled={busy} onClick={() => onRevoke(id)}>
              {t("Revoke")}
            </button>
          )}
        </article>
      ))}
    </>
  );
}

function History({ events }: { events: Overview["events"] }) {
  const { language, t } = useLanguage();
  if (events.length === 0) return <p>{t("No events")}</p>;
  return (
    <div class="security-card security-lines">
      {events.map(({ id, created_at, action }) => (
        <small key={id}>
          {formatDate(created_at, language)} · {action}
        </small>
      ))}
    </div>
  );
}
