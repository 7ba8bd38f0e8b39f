import { Alert } from "../components/Alert";
import { Button } from "../components/Button";
import { useFrame } from "../frame/frame";
import { type TextKey, useLanguage } from "../i18n";
import type { Penalty } from "../player/playerRecord";
import type { PlayerData } from "../player/usePlayerData";
import { epochMs, formatDate } from "../shared/dates";

export function ModerationHistory({ player: { data, error } }: { player: PlayerData }) {
  const { t } = useLanguage();
  return (
    <section class="panel">
      <h2>{t("Moderation history")}</h2>
      <Alert text={error} />
      {data?.mute && <p class="active-mute">{t("Active chat mute")}</p>}
      {data?.records.map((penalty) => (
        <PenaltyEntry key={penalty.id} penalty={penalty} />
      ))}
      {data?.records.length === 0 && <p class="muted">{t("No penalties.")}</p>}
    </section>
  );
}

function PenaltyEntry({ penalty }: { penalty: Penalty }) {
  const { t, language } = useLanguage();
  const { appeal } = useFrame();
  return (
    <article class="penalty">
      <div>
        <strong>
          {penalty.type} · {penalty.punishmentId}
        </strong>
        <p>{penalty.reason}</p>
        <small class="muted">
          {penalty.author} · {penalty.duration} · {t(penaltyStatus(penalty))}
        </small>
        <p class="muted">{formatDate(penalty.issuedAt, language)}</p>
      </div>
      <Button kind="secondary" onClick={() => appeal(penalty.punishmentId)}>
        {t("Appeal with a ticket")}
      </Button>
    </article>
  );
}

function penaltyStatus({ revokedAt, type, expiresAt }: Penalty): TextKey {
  if (revokedAt) return "Revoked";
  if (type === "WARN") return "Recorded";
  const end = epochMs(expiresAt);
  return end !== null && end <= Date.now() ? "Expired" : "Active";
}
