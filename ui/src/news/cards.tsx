import { useLanguage } from "../i18n";
import { formatDate } from "../shared/dates";
import { excerpt } from "../shared/text";
import { ArticlePicture } from "./ArticlePicture";
import { type Article, KINDS, publication } from "./article";

const EXCERPT_LENGTH = 160;

function KindLabel({ kind }: { kind: string }) {
  const { t } = useLanguage();
  const known = KINDS.find((candidate) => candidate === kind);
  return <>{known ? t(known) : kind}</>;
}

export function CompactCard({ article }: { article: Article }) {
  const { language } = useLanguage();
  const { kind, publishedAt, title, body } = article;
  return (
    <article class="news-card">
      <ArticlePicture article={article} />
      <div class="news-copy">
        <small>
          <KindLabel kind={kind} /> · {publishedAt !== null && formatDate(publishedAt, language, "day")}
        </small>
        <h3>{title}</h3>
        <p>{excerpt(body, EXCERPT_LENGTH)}</p>
      </div>
    </article>
  );
}

interface FullCardProps {
  article: Article;
  expanded: boolean;
  onToggle(): void;
}

export function FullCard({ article, expanded, onToggle }: FullCardProps) {
  const { language, t } = useLanguage();
  const { kind, featured, title, body } = article;
  const date = publication(article);
  return (
    <article class="news-card">
      <small>
        <KindLabel kind={kind} />
        {featured && " · ★"} · {date !== null && formatDate(date, language)}
      </small>
      <h2>{title}</h2>
      <p>{expanded ? body : excerpt(body, EXCERPT_LENGTH)}</p>
      {expanded && <ArticlePicture article={article} />}
      <button type="button" aria-expanded={expanded} onClick={onToggle}>
        {t(expanded ? "Close" : "Read more")}
      </button>
    </article>
  );
}
