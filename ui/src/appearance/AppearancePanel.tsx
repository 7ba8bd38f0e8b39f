import "./appearance.css";
import { FolderOpen, RefreshCw } from "lucide-preact";
import { Button } from "../components/Button";
import { DataRow } from "../components/DataRow";
import { useLanguage } from "../i18n";
import { backdrop } from "../shared/pictures";
import type { Background } from "./useBackground";
import { useOpenFolder } from "./useOpenFolder";

export function AppearancePanel({ background }: { background: Background }) {
  const { t } = useLanguage();
  const openFolder = useOpenFolder();
  return (
    <>
      <h2>{t("Appearance")}</h2>
      <div class="background-preview" style={backdrop(background.picture)} />
      <DataRow label={t("Active background")}>{background.name || t("Default")}</DataRow>
      <p class="muted">{t("Add a PNG to the folder to change the background.")}</p>
      <div class="button-row">
        <Button kind="primary" onClick={openFolder}>
          <FolderOpen size={17} />
          <span>{t("Open background folder")}</span>
        </Button>
        <Button kind="secondary" onClick={background.checkNow}>
          <RefreshCw size={16} />
          <span>{t("Refresh")}</span>
        </Button>
      </div>
    </>
  );
}
