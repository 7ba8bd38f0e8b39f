import "./game-settings.css";
import { useLayoutEffect, useState } from "preact/hooks";
import { Button } from "../components/Button";
import { DataRow } from "../components/DataRow";
import { useLanguage } from "../i18n";
import { ProgressAndError } from "../runtime/ProgressAndError";
import { useRuntime } from "../runtime/RuntimeProvider";
import { hasOlvarin, mayInstall, type Offer, OLVARIN_TITLE } from "../runtime/rules";
import { NO_VALUE } from "../shared/text";
import { Diagnostics } from "./Diagnostics";

/** The native side stores more, but starts the game with no more than this. */
const MEMORY_MB = { min: 1024, max: 8192, step: 512 };
const GIB = 1024 ** 3;

const isAllowedMemory = (mb: number) => mb >= MEMORY_MB.min && mb <= MEMORY_MB.max && mb % MEMORY_MB.step === 0;

export function GameSettingsPanel() {
  const { t } = useLanguage();
  const runtime = useRuntime();
  const { status, busy } = runtime;
  const [memory, setMemory] = useState("4096");
  const ramMb = Number(memory);

  useLayoutEffect(() => {
    if (status) setMemory(String(status.ramMb));
  }, [status]);

  return (
    <section class="panel settings-panel">
      <h2>{t("Game settings")}</h2>
      <ProgressAndError />
      <StatusRows offer={runtime} />
      <label class="memory-setting">
        {t("Memory for Minecraft (MiB)")}
        <input type="number" {...MEMORY_MB} value={memory} onInput={(event) => setMemory(event.currentTarget.value)} />
      </label>
      <div class="button-row">
        <Button
          kind="primary"
          disabled={busy || !status || !isAllowedMemory(ramMb)}
          onClick={() => runtime.saveRam(ramMb)}
        >
          {t("Save memory setting")}
        </Button>
        <Button kind="secondary" disabled={busy || !status} onClick={runtime.prepare}>
          {t("Prepare game folders")}
        </Button>
        <Button kind="primary" disabled={busy || !mayInstall(runtime)} onClick={runtime.install}>
          {t(status?.installedVersion ? "Verify or repair installation" : "Install test game")}
        </Button>
        <Button kind="secondary" disabled={busy} onClick={runtime.refresh}>
          {t("Refresh")}
        </Button>
      </div>
      <Diagnostics />
    </section>
  );
}

function StatusRows({ offer }: { offer: Offer }) {
  const { t } = useLanguage();
  const { status, release, releaseOnline } = offer;
  const { java, freeBytes } = status ?? {};
  return (
    <div>
      <DataRow label={t("Platform")}>{status ? `${status.os} · ${status.arch}` : NO_VALUE}</DataRow>
      <DataRow label={t("Game folder")}>{status?.root ?? NO_VALUE}</DataRow>
      <DataRow label={t("Runtime")}>{t(status?.prepared ? "Ready" : "Not ready")}</DataRow>
      <DataRow label={t("Free space")}>
        {typeof freeBytes === "number" ? `${(freeBytes / GIB).toFixed(1)} GiB` : t("Unavailable")}
      </DataRow>
      <DataRow label="Java">
        {java ? `${java.version ?? t("Unknown version")} · ${java.source}` : t("Unavailable")}
      </DataRow>
      {java && <DataRow label={t("Java path")}>{java.path}</DataRow>}
      <DataRow label={t("Managed Java")}>{t(status?.managedJava ? "Ready" : "Not installed")}</DataRow>
      <DataRow label={t("Installed game")}>
        {hasOlvarin(offer) ? OLVARIN_TITLE : (status?.installedVersion ?? t("Not installed"))}
      </DataRow>
      <DataRow label={t("Available version")}>
        {releaseOnline ? release.release?.version || t("Not released") : t("Unavailable")}
      </DataRow>
    </div>
  );
}
