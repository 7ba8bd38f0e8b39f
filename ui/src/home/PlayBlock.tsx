import { Download, Play, RefreshCw } from "lucide-preact";
import { useLanguage } from "../i18n";
import { ProgressAndError } from "../runtime/ProgressAndError";
import { useRuntime } from "../runtime/RuntimeProvider";
import type { GameServer } from "../runtime/records";
import { GAME_SERVER } from "../shared/config";
import { NO_VALUE } from "../shared/text";
import { playEnabled, playHints, playLabel, playMode } from "./playRules";

const MODE_ICONS = { play: Play, install: Download, update: RefreshCw };

export function PlayBlock() {
  const { t } = useLanguage();
  const runtime = useRuntime();
  const mode = playMode(runtime);
  const Icon = MODE_ICONS[mode];
  return (
    <div class="play-block">
      <button
        type="button"
        class="primary-button play-button"
        disabled={!playEnabled(runtime)}
        onClick={mode === "play" ? runtime.play : runtime.install}
      >
        <Icon size={20} />
        <span>{t(playLabel(runtime))}</span>
      </button>
      <p class="server-status">
        <ServerLine server={runtime.server} />
      </p>
      {playHints(runtime, t).map((hint) => (
        <small key={hint}>{hint}</small>
      ))}
      <ProgressAndError />
    </div>
  );
}

function ServerLine({ server }: { server: GameServer | null }) {
  const { t } = useLanguage();
  if (server?.state !== "online")
    return t(server?.state === "offline" ? "Server offline" : "Server status unavailable");
  const players = `${server.onlinePlayers ?? NO_VALUE}/${server.maxPlayers ?? NO_VALUE}`;
  return (
    <>
      {t("Server online")} · {players} {t("Players online").toLowerCase()} · <code>{GAME_SERVER}</code>
    </>
  );
}
