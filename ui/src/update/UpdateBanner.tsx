import "./update.css";
import { useRef } from "preact/hooks";
import { Alert } from "../components/Alert";
import { useLanguage } from "../i18n";
import { failureText } from "../shared/failure";
import { useHubUpdate } from "./useHubUpdate";
import { useReservedSpace } from "./useReservedSpace";

export function UpdateBanner() {
  const update = useHubUpdate();
  return update.version ? <Banner {...update} version={update.version} /> : null;
}

type BannerProps = ReturnType<typeof useHubUpdate> & { version: string };

function Banner({ version, installing, failure, install }: BannerProps) {
  const { t } = useLanguage();
  const banner = useRef<HTMLElement>(null);
  useReservedSpace(banner);
  return (
    <aside ref={banner} class="update-banner" aria-label={t("Corvela Hub update available")}>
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
