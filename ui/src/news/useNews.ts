import { useState } from "preact/hooks";
import { list, record } from "../shared/decode";
import { useApi } from "../shared/session";
import { errorText } from "../shared/text";
import { usePoll } from "../shared/usePoll";
import { type Article, article, NEWS_CALL } from "./article";

const answer = record({ articles: list(article) });

export function useNews() {
  const api = useApi();
  const [articles, setArticles] = useState<Article[] | null>(null);
  const [error, setError] = useState("");

  const poll = usePoll({ everyMs: 5000, overlap: "replace" }, async (signal) => {
    try {
      const { articles } = await api.json("/news", answer, { ...NEWS_CALL, signal });
      if (!signal.aborted) setArticles(articles);
    } catch (failure) {
      if (signal.aborted) return;
      setError(errorText(failure));
      setArticles([]);
    }
  });

  function reload() {
    setError("");
    poll.run();
  }

  return { articles: articles ?? [], loaded: articles !== null, error, reload };
}
