import { ShieldAlert } from "lucide-preact";
import { Button } from "../components/Button";
import { useFrame } from "../frame/frame";
import { useLanguage } from "../i18n";
import type { Ban } from "../player/playerRecord";
import { formatDate } from "../shared/dates";

export function PunishmentScreen({ ban }: { ban: Ban }) {
  const { t, language } = useLanguage();
  const { appeal } = useFrame();
  return (
    <section class="punishment-screen" role="alert">
      <ShieldAlert class="punishment-shield" size={58} />
      <h2>{t("Game access suspended")}</h2>
      <h3>CORVELA Moderation</h3>
      <div class="punishment-details">
        <p>
          {t("Reason")} · {ban.reason}
        </p>
        <p>
          {t("Duration")} · {ban.duration}
        </p>
        <p>
          {t("Expires")} · {ban.expiresAt === null ? t("Permanent") : formatDate(ban.expiresAt, language)}
        </p>
        <p>
          {t("Punishment ID")} #{ban.punishmentId}
        </p>
      </div>
      <Button kind="secondary" onClick={() => appeal(ban.punishmentId)}>
        {t("Appeal with a ticket")}
      </Button>
    </section>
  );
}
