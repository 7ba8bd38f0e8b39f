import type { Background } from "../appearance/useBackground";
import { PageTitle } from "../components/PageTitle";
import { HomePage } from "../home/HomePage";
import { useLanguage } from "../i18n";
import type { PlayerData } from "../player/usePlayerData";
import type { Preferences } from "../player/usePreferences";
import { ProfilePage } from "../profile/ProfilePage";
import { SettingsPage } from "../settings/SettingsPage";
import type { PageId } from "./frame";
import { Communication, News, Recruitment, Reports, Tickets } from "./modules";

interface Props {
  page: PageId;
  /** The id of the punishment that the player has chosen to appeal; empty without one. */
  appeal: string;
  player: PlayerData;
  preferences: Preferences;
  background: Background;
}

export function CurrentPage({ page, appeal, player, preferences, background }: Props) {
  const { t } = useLanguage();
  switch (page) {
    case "home":
      return <HomePage player={player.data} picture={background.picture} />;
    case "profile":
      return <ProfilePage player={player} preferences={preferences} />;
    case "settings":
      return <SettingsPage preferences={preferences} background={background} />;
    case "updates":
      return (
        <main class="page">
          <PageTitle title={t("Updates")} />
          <News />
        </main>
      );
    case "tickets":
      return (
        <main class="page">
          <Tickets
            key={appeal}
            punishment={appeal || (player.data?.ban?.punishmentId ?? "")}
            initialAppeal={appeal !== ""}
          />
        </main>
      );
    case "reports":
      return (
        <main class="page">
          <Reports />
        </main>
      );
    case "recruitment":
      return (
        <main class="page">
          <Recruitment />
        </main>
      );
    case "chat":
      return (
        <main class="chat-page">
          <Communication />
        </main>
      );
  }
}
