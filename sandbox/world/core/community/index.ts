import type { Accounts } from "../accounts";
import type { Preferences } from "../preferences";
import type { CoreServer } from "../server";
import { serveChat } from "./chat";
import { serveChatSockets } from "./chat-sockets";
import { serveNews } from "./news";
import { serveRecruitment } from "./recruitment";
import { serveReports } from "./reports";
import { serveSecurity } from "./security";
import { serveTickets } from "./tickets";

/** The community pages' routes. Through what it answers, a test acts as the staff or as another player. */
export function serveCommunity(core: CoreServer, accounts: Accounts, preferences: Preferences) {
  const chatSockets = serveChatSockets(core, accounts);
  serveSecurity(core.api, accounts);
  return {
    articles: serveNews(core.api, accounts),
    tickets: serveTickets(core.api, accounts),
    reports: serveReports(core.api, accounts),
    recruitment: serveRecruitment(core.api, accounts),
    chat: serveChat(core.api, accounts, preferences, chatSockets.announce),
    chatSockets,
  };
}
