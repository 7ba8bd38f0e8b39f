import { FolderOpen, Lock } from "lucide-preact";
import { useOpenFolder } from "../appearance/useOpenFolder";
import { type TextKey, useLanguage } from "../i18n";
import type { PlayerRecord } from "../player/playerRecord";
import { backdrop } from "../shared/pictures";
import { classes } from "../shared/text";
import { PlayBlock } from "./PlayBlock";
import { PunishmentScreen } from "./PunishmentScreen";

export function Hero({ player, picture }: { player: PlayerRecord | null; picture: string }) {
  const { t } = useLanguage();
  const openFolder = useOpenFolder();
  const connection = player?.minecraft?.connection;
  return (
    <section class={classes("hero", Boolean(player?.ban) && "punished")} style={backdrop(picture)}>
      <div class="hero-overlay" />
      <div class="hero-content">
        <span class="hero-caption">CORVELA UNIVERSE</span>
        {player?.ban && <PunishmentScreen ban={player.ban} />}
        <h1>{t("Beyond the known world")}</h1>
        <p>{t("Explore. Build. Find your own path.")}</p>
        <div class="hero-actions">
          <MainAction player={player} />
          {connection === "online" && <small>{t("Your linked character is online on Olvarin.")}</small>}
          {connection === "unverified" && <small>{t("Your name is online with a different character ID.")}</small>}
        </div>
      </div>
      <div class="hero-bottom">
        01 / CORVELA UNIVERSE
        <button type="button" class="icon-button" title={t("Open background folder")} onClick={openFolder}>
          <FolderOpen size={17} />
        </button>
      </div>
    </section>
  );
}

/** The game is offered only to a player who is known not to be banned. */
function MainAction({ player }: { player: PlayerRecord | null }) {
  if (!player) return <LockedButton text="Checking account…" tooltip="Unavailable" />;
  if (player.ban) return <LockedButton text="Game access suspended" tooltip="Game access suspended" />;
  return <PlayBlock />;
}

function LockedButton({ text, tooltip }: { text: TextKey; tooltip: TextKey }) {
  const { t } = useLanguage();
  return (
    <button type="button" class="punishment-play-button" disabled title={t(tooltip)}>
      <Lock size={19} />
      <span>{t(text)}</span>
    </button>
  );
}
