import { HttpError, json } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts } from "../accounts";
import { withId } from "./actions";
import { landscape } from "./picture";
import { daysAgo } from "./time";

export interface Article {
  id: string;
  title: string;
  body: string;
  kind: string;
  featured: boolean;
  publishedAt: Date;
  /** A data URL, or empty. */
  image: string;
}

/** The articles are answered as they stand at the moment of the request, so change them in place. */
export function serveNews(api: Router, accounts: Accounts): Article[] {
  const articles = publishedArticles();
  api.get("/news", (request) => {
    accounts.authenticate(request);
    return json({ articles: articles.map(listed) });
  });
  api.get("/news/:id/image", (request, { id }) => {
    accounts.authenticate(request);
    const { image } = withId(articles, id);
    if (!image) throw new HttpError(404, "The article has no picture.");
    return json({ image });
  });
  return articles;
}

function listed({ image, ...article }: Article) {
  return { ...article, status: "Published", date: null, hasImage: image !== "", updatedAt: article.publishedAt };
}

function publishedArticles(): Article[] {
  return [
    {
      id: "northern-reaches",
      title: "The Northern Reaches are open",
      body:
        "The world border has moved 4,000 blocks north. Beyond the old wall lie frozen fjords, three sunken villages " +
        "and a mountain pass that nobody has mapped yet, with a fortress at its far end.\n\nClaims open on Saturday at 18:00. Until then, bring a " +
        "bed and plenty of torches, and leave the ruins as you found them.",
      kind: "News",
      featured: true,
      publishedAt: daysAgo(1),
      image: landscape("#7a63b8"),
    },
    {
      id: "pack-autumn",
      title: "Mod pack: faster chunks, calmer bees",
      body:
        "• Chunks around the spawn town load about twice as fast.\n• Bees no longer drift north-west for ever.\n" +
        "• Waystones remember their names after a restart.\n• The map shows claim borders in the colour of their town.",
      kind: "Changelog",
      featured: false,
      publishedAt: daysAgo(4),
      image: "",
    },
    {
      id: "harbour-contest",
      title: "Building contest: the harbour",
      body: "Build a lighthouse, a shipyard or a whole fishing quarter. The three best builds move to the spawn town.",
      kind: "Announcement",
      featured: false,
      publishedAt: daysAgo(9),
      image: landscape("#c9786a"),
    },
  ];
}
