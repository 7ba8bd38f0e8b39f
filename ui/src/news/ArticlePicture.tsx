import { useState } from "preact/hooks";
import { useLanguage } from "../i18n";
import { imageDataUrl, record } from "../shared/decode";
import { useApi } from "../shared/session";
import { useTask } from "../shared/useTask";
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
  const path = `/news/${encodeURIComponent(id)}/image`;

  useTask(
    (signal) => api.json(path, answer, { ...NEWS_CALL, signal }).then(({ image }) => setSource(image), giveUp),
    [api, path],
  );

  if (source === null) return null;
  if (!source) return <small>{t("Image unavailable")}</small>;
  return <img class="news-image" src={source} alt={title} onError={giveUp} />;
}
