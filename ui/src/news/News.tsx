import { useState } from "preact/hooks";
import { Alert } from "../components/Alert";
import { Choice, TextInput } from "../components/fields";
import { useLanguage } from "../i18n";
import { ALL_KINDS, KINDS, newest, passesFilter } from "./article";
import { CompactCard, FullCard } from "./cards";
import { useNews } from "./useNews";
import "./news.css";

const KIND_FILTERS = [ALL_KINDS, ...KINDS] as const;

export default function News({ compact = false }: { compact?: boolean }) {
  return compact ? <LatestArticle /> : <ArticleList />;
}

function LatestArticle() {
  const { articles, loaded, error } = useNews();
  const article = newest(articles);
  return (
    <div class="news-module news-compact">
      <Alert text={error} />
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
        <p role="alert" class="alert">
          {error}{" "}
          <button type="button" onClick={reload}>
            OK / Refresh
          </button>
        </p>
      )}
      <div class="news-tools">
        <TextInput hint={t("Search news")} value={search} onChange={setSearch} />
        <Choice
          name={t("Filter by type")}
          options={KIND_FILTERS.map((choice) => [choice, t(choice)])}
          value={kind}
          onChange={setKind}
        />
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
