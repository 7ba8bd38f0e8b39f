import "./home.css";
import "./punishment.css";
import { ArrowRight, ArrowUpRight } from "lucide-preact";
import { Button } from "../components/Button";
import { useFrame } from "../frame/frame";
import { News } from "../frame/modules";
import { useLanguage } from "../i18n";
import { playerMetrics } from "../player/metrics";
import type { PlayerRecord } from "../player/playerRecord";
import { Hero } from "./Hero";

export function HomePage({ player, picture }: { player: PlayerRecord | null; picture: string }) {
  return (
    <main class="home">
      <Hero player={player} picture={picture} />
      <div class="home-bottom">
        <LatestUpdate />
        <Statistics player={player} />
      </div>
    </main>
  );
}

function LatestUpdate() {
  const { t } = useLanguage();
  const { navigate } = useFrame();
  return (
    <section class="update-section">
      <div class="section-header">
        <h2>{t("Latest update")}</h2>
        <Button kind="text" onClick={() => navigate("updates")}>
          <span>{t("All updates")}</span>
          <ArrowUpRight size={14} />
        </Button>
      </div>
      <News compact placeholder={t("Loading…")} />
    </section>
  );
}

function Statistics({ player }: { player: PlayerRecord | null }) {
  const { t, language } = useLanguage();
  const { navigate } = useFrame();
  const metrics = playerMetrics(player, language).slice(0, 3);
  return (
    <section class="stats-section">
      <div class="section-header">
        <h2>{t("Your server stats")}</h2>
      </div>
      <div class="home-metrics">
        {metrics.map(({ name, value, Icon }) => (
          <div key={name} class="home-metric">
            <Icon size={20} strokeWidth={1.6} />
            <strong>{value}</strong>
            <span>{t(name)}</span>
          </div>
        ))}
      </div>
      <button type="button" class="stats-link" onClick={() => navigate("profile")}>
        {t("View player profile")}
        <ArrowRight size={14} />
      </button>
    </section>
  );
}
