import { useState } from "preact/hooks";
import { useLanguage } from "../i18n";
import { ALL_KINDS, KINDS, newest, passesFilter } from "./article";
import { CompactCard, FullCard } from "./cards";
import { useNews } from "./useNews";
import "./news.css";

export default function News({ compact = false }: { compact?: boolean }) {
  return compact ? <LatestArticle /> : <ArticleList />;
}

function LatestArticle() {
  const { articles, loaded, error } = useNews();
  const article = newest(articles);
  return (
    <div class="news-module news-compact">
      {error && <p role="alert">{error}</p>}
      {article ? <CompactCard article={article} /> : <NoArticles loaded={loaded} />}
    </div>
  );
}

function ArticleList() {
  const { t } = useLanguage();
  const { articles, loaded, error, reload } = useNews();
  const [kind, setKind] = useState(ALL_KINDS);
  const [search, setSearch] = useState("");
  const [expandedId, setExpandedId] = useState<string | null>(null);
  const shown = articles.filter((article) => passesFilter(article, kind, search));

  return (
    <div class="news-module">
      {error && (
        <p role="alert">
          {error}{" "}
          <button type="button" onClick={reload}>
            OK / Refresh
          </button>
        </p>
      )}
      <div class="news-tools">
        <input
          placeholder={t("Search news")}
          aria-label={t("Search news")}
          value={search}
          onInput={(event) => setSearch(event.currentTarget.value)}
        />
        <select aria-label={t("Updates")} value={kind} onChange={(event) => setKind(event.currentTarget.value)}>
          {([ALL_KINDS, ...KINDS] as const).map((choice) => (
            <option key={choice} value={choice}>
              {t(choice)}
            </option>
          ))}
        </select>
        <button type="button" onClick={reload}>
          {t("Refresh")}
        </button>
      </div>
      {shown.map((article) => (
        <FullCard
          key={article.id}
          article={article}
          expanded={article.id === expandedId}
          onToggle={() => setExpandedId(article.id === expandedId ? null : article.id)}
        />
      ))}
      {shown.length === 0 && <NoArticles loaded={loaded} />}
    </div>
  );
}

function NoArticles({ loaded }: { loaded: boolean }) {
  const { t } = useLanguage();
  return <p class="news-empty">{t(loaded ? "No updates published yet." : "Loading…")}</p>;
}
