import "./settings.css";
import { AppearancePanel } from "../appearance/AppearancePanel";
import type { Background } from "../appearance/useBackground";
import { PageTitle } from "../components/PageTitle";
import { useFrame } from "../frame/frame";
import { Security } from "../frame/modules";
import { GameSettingsPanel } from "../game-settings/GameSettingsPanel";
import { type LanguageCode, useLanguage } from "../i18n";
import { MinecraftAccountPanel } from "../minecraft-account/MinecraftAccountPanel";
import type { Preferences } from "../player/usePreferences";
import { LanguagePanel } from "./LanguagePanel";

export function SettingsPage({ preferences, background }: { preferences: Preferences; background: Background }) {
  const { t } = useLanguage();
  const { toast } = useFrame();
  const changeLanguage = (code: LanguageCode) =>
    preferences.saveLanguage(code).catch(() => toast(t("Language could not be saved.")));

  return (
    <main class="page">
      <PageTitle title={t("Settings")} />
      <LanguagePanel disabled={!preferences.ready || preferences.saving} onChange={changeLanguage} />
      <GameSettingsPanel />
      <MinecraftAccountPanel />
      <section class="panel settings-panel">
        <Security />
        <AppearancePanel background={background} />
      </section>
    </main>
  );
}
