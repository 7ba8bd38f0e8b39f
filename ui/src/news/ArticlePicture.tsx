import { useState } from "preact/hooks";
import { useLanguage } from "../i18n";
import type { Api } from "../shared/api";
import { imageDataUrl, record } from "../shared/decode";
import { pathSegment } from "../shared/pathSegment";
import { useApi } from "../shared/session";
import { useTask } from "../shared/useTask";
import { type Article, NEWS_CALL } from "./article";

const answer = record({ image: imageDataUrl });

async function fetchPicture(api: Api, id: string, signal: AbortSignal): Promise<string> {
  const { image } = await api.json(`/news/${pathSegment(id)}/image`, answer, { ...NEWS_CALL, signal });
  return image;
}

export function ArticlePicture({ article }: { article: Article }) {
  // A changed article starts afresh, so that neither the old picture nor a late answer for it can show.
  return article.hasImage ? <Picture key={`${article.id} ${article.updatedAt}`} article={article} /> : null;
}

function Picture({ article: { id, title } }: { article: Article }) {
  const api = useApi();
  const { t } = useLanguage();
  const [source, setSource] = useState<string | null>(null);
  const giveUp = () => setSource("");
  useTask((signal) => fetchPicture(api, id, signal).then(setSource, giveUp), [api, id]);

  if (source === null) return null;
  if (!source) return <small>{t("Image unavailable")}</small>;
  return <img class="news-image" src={source} alt={title} onError={giveUp} />;
}
