import "./update.css";
import { Alert } from "../components/Alert";
import { useLanguage } from "../i18n";
import { failureText } from "../shared/failure";
import { useHubUpdate } from "./useHubUpdate";

export function UpdateBanner() {
  const { t } = useLanguage();
  const { version, installing, failure, install } = useHubUpdate();
  if (!version) return null;
  return (
    <aside class="update-banner" aria-label={t("Corvela Hub update available")}>
      <div class="update-banner-row">
        <span role="status">
          {t("Corvela Hub update available")} <strong>{version}</strong>
        </span>
        <button type="button" disabled={installing} onClick={() => install(version)}>
          {t(installing ? "Updating…" : "Update and restart Hub")}
        </button>
      </div>
      <Alert text={failureText(failure, t)} />
    </aside>
  );
}
