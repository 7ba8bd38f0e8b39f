import "./profile.css";
import { Settings, Shield } from "lucide-preact";
import { Button } from "../components/Button";
import { DataRow } from "../components/DataRow";
import { PageTitle } from "../components/PageTitle";
import { useFrame } from "../frame/frame";
import { LanguageLabel, useLanguage } from "../i18n";
import { playerMetrics } from "../player/metrics";
import type { MinecraftAccount } from "../player/playerRecord";
import type { PlayerData } from "../player/usePlayerData";
import type { Preferences } from "../player/usePreferences";
import { formatDate } from "../shared/dates";
import { useSession } from "../shared/session";
import { ModerationHistory } from "./ModerationHistory";
import { ProfileAvatar } from "./ProfileAvatar";

export function ProfilePage({ player, preferences }: { player: PlayerData; preferences: Preferences }) {
  const { t, language } = useLanguage();
  const { account } = useSession();
  const minecraft = player.data?.minecraft ?? null;
  const rank = player.data?.rank || account.rank || "PLAYER";
  return (
    // biome-ignore lint/a11y/noNoninteractiveTabindex: the page scrolls, and the keyboard must be able to scroll it
    <main class="page profile-page" tabIndex={0} aria-label={t("My profile")}>
      <PageTitle title={t("My profile")} />
      <section class="profile-banner">
        <ProfileAvatar name={account.username} preferences={preferences} />
        <div class="profile-name">
          <h2>{account.username}</h2>
          <div class="profile-badges">
            <span class="rank">{rank}</span>
            <span class="unverified">
              <Shield size={14} />{" "}
              <span>{t(minecraft ? "Minecraft account verified" : "Minecraft account not linked")}</span>
            </span>
          </div>
        </div>
      </section>
      <div class="metric-grid">
        {playerMetrics(player.data, language).map(({ name, value, Icon }) => (
          <div key={name} class="metric-card">
            <Icon size={20} strokeWidth={1.6} />
            <span>{t(name)}</span>
            <strong>{value}</strong>
          </div>
        ))}
      </div>
      <div class="profile-grid">
        <AccountDetails minecraft={minecraft} email={account.email} rank={rank} />
        <PlayActivity events={minecraft?.events ?? []} />
      </div>
      <ModerationHistory player={player} />
    </main>
  );
}

function AccountDetails({
  minecraft,
  email,
  rank,
}: {
  minecraft: MinecraftAccount | null;
  email: string;
  rank: string;
}) {
  const { t, language } = useLanguage();
  const { navigate } = useFrame();
  return (
    <section class="panel">
      <h2>{t("Account details")}</h2>
      <DataRow label={t("Minecraft name")}>{minecraft?.name || t("Not linked")}</DataRow>
      <DataRow label={t("Email")}>{email}</DataRow>
      <DataRow label="UUID">{minecraft?.uuid || t("Not linked")}</DataRow>
      <DataRow label={t("Rank")}>{rank}</DataRow>
      <DataRow label={t("Language")}>
        <LanguageLabel code={language} />
      </DataRow>
      <Button kind="secondary" onClick={() => navigate("settings")}>
        <Settings size={16} />
        <span>{t("Settings")}</span>
      </Button>
    </section>
  );
}

function PlayActivity({ events }: Pick<MinecraftAccount, "events">) {
  const { t, language } = useLanguage();
  return (
    <section class="panel">
      <h2>{t("Play activity on Olvarin")}</h2>
      {events.length > 0 ? (
        <ul class="profile-activity">
          {events.map(({ id, kind, time }) => (
            <li key={id} class="data-row">
              <span>{t(kind === "join" ? "Joined" : "Left")}</span>
              <time dateTime={String(time ?? "")}>{formatDate(time, language, "shortDateTime")}</time>
            </li>
          ))}
        </ul>
      ) : (
        <p class="muted">{t("No recorded activity yet.")}</p>
      )}
    </section>
  );
}
