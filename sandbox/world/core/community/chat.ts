import { HttpError, json } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts } from "../accounts";
import type { Preferences } from "../preferences";
import { actions, type Fields, requiredText, withId } from "./actions";
import { minutesAgo } from "./time";

export interface ChatMessage {
  id: string;
  author: string;
  text: string;
  time: Date;
  /** The id of the message that this one answers. */
  replyTo?: string;
  /** The names of those who gave a heart. */
  hearts: Set<string>;
  read: boolean;
}

type Say = (author: string, text: string, details?: Partial<ChatMessage>) => ChatMessage;

const MAX_LENGTH = 500;

export function serveChat(api: Router, accounts: Accounts, preferences: Preferences, announce: () => void) {
  const { player } = accounts;
  const messages: ChatMessage[] = [];
  let lastId = 0;

  /** Writes into the chat under any name, as another client does. */
  function say(author: string, text: string, details: Partial<ChatMessage> = {}): ChatMessage {
    const read = author === player.username;
    const message = { id: `m${++lastId}`, author, text, time: new Date(), hearts: new Set<string>(), read, ...details };
    messages.push(message);
    announce();
    return message;
  }

  function refuseMuted() {
    if (player.muted) throw new HttpError(403, "Chat is muted for this account.");
  }

  function send(body: Fields) {
    refuseMuted();
    const text = requiredText(body, "text");
    if (body.channel !== "public" || text.length > MAX_LENGTH) throw new HttpError(400, "Invalid message.");
    say(player.username, text, body.replyTo === undefined ? {} : { replyTo: withId(messages, body.replyTo).id });
  }

  function heart(body: Fields) {
    refuseMuted();
    const { hearts } = withId(messages, body.id);
    if (body.active === true) hearts.add(player.username);
    else hearts.delete(player.username);
    announce();
  }

  function markRead() {
    for (const message of messages) message.read = true;
  }

  function listed({ id, author, text, time, replyTo, hearts }: ChatMessage) {
    const own = author === player.username;
    const quoted = messages.find((message) => message.id === replyTo);
    return {
      id,
      author,
      text,
      time,
      own,
      avatarId: own ? preferences.avatarId : "",
      hearts: hearts.size,
      hearted: hearts.has(player.username),
      reply: quoted && { id: quoted.id, author: quoted.author, text: quoted.text },
      replyUnavailable: replyTo !== undefined && !quoted,
    };
  }

  api.get("/communication", (request) => {
    accounts.authenticate(request);
    if (request.query.has("summary")) return json({ unread: messages.filter(({ read }) => !read).length });
    return json({ public: messages.map(listed), interactions: true });
  });
  api.post("/communication", actions(accounts, { send, heart, "chat-read": markRead }));

  makeSmallTalk(say, player.username);
  return {
    /** Oldest first. */
    messages,
    say,
  };
}

function makeSmallTalk(say: Say, player: string) {
  const seen = (minutes: number) => ({ time: minutesAgo(minutes), read: true });
  say("Jiskra", "The new border is live! Who is coming north with me tonight?", seen(1500));
  const question = say(player, "Count me in. Does anyone have spare boats?", seen(1495));
  say("Bořek", "A whole chest of them at the harbour. Help yourselves.", {
    ...seen(1490),
    replyTo: question.id,
    hearts: new Set([player, "Jiskra"]),
  });
  say("Hoshi", "Found a sunken village at 1200, -5400. Bring doors, it is deep.", seen(55));
  say("Jiskra", "On my way!", { time: minutesAgo(12) });
  say("Mirka", "A reminder: claims in the north open on Saturday at 18:00.", { time: minutesAgo(4) });
}
