import { useEffect, useState } from "preact/hooks";
import { useLanguage } from "../i18n";
import { imageDataUrl, record } from "../shared/decode";
import { useApi } from "../shared/session";
import { type Article, NEWS_CALL } from "./article";

const answer = record({ image: imageDataUrl });

export function ArticlePicture({ article }: { article: Article }) {
  // A changed article starts afresh, so that neither the old picture nor a late answer for it can show.
  return article.hasImage ? <Picture key={`${article.id} ${article.updatedAt}`} article={article} /> : null;
}

function Picture({ article: { id, title } }: { article: Article }) {
  const api = useApi();
  const { t } = useLanguage();
  const [source, setSource] = useState<string | null>(null);
  const giveUp = () => setSource("");

  useEffect(() => {
    const controller = new AbortController();
    api
      .json(`/news/${encodeURIComponent(id)}/image`, answer, { ...NEWS_CALL, signal: controller.signal })
      .then(({ image }) => setSource(image), giveUp);
    return () => controller.abort();
  }, [api, id]);

  if (source === null) return null;
  if (!source) return <small>{t("Image unavailable")}</small>;
  return <img class="news-image" src={source} alt={title} onError={giveUp} />;
}
