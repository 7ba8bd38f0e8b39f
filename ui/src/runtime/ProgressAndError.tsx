import "./runtime.css";
import { Alert } from "../components/Alert";
import { useLanguage } from "../i18n";
import { useProgress } from "./ProgressProvider";
import { useRuntime } from "./RuntimeProvider";

const MIB = 1024 * 1024;

export function ProgressAndError() {
  const { installing, error } = useRuntime();
  return (
    <>
      {installing && <InstallProgress />}
      <Alert text={error} />
    </>
  );
}

function InstallProgress() {
  const { t } = useLanguage();
  const { phase, current, total, downloadedBytes } = useProgress();
  return (
    <div class="install-progress" role="status">
      <div>
        {phase || t("Preparing…")} {total > 0 && `${current}/${total}`}
      </div>
      <progress aria-label={t("Progress")} max={total || 1} value={current} />
      <small>{(downloadedBytes / MIB).toFixed(1)} MiB</small>
    </div>
  );
}
