import { HttpError, json } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts } from "../accounts";
import { actions, type Fields, optionalText, requiredText, withId } from "./actions";
import { daysAgo, displayTime } from "./time";

export interface TicketMessage {
  author: string;
  at: string;
  text: string;
  /** A note for the staff. It is sent like any other message: hiding it is the page's job. */
  internal: boolean;
  attachment: string;
  filename: string;
}

export interface Ticket {
  id: string;
  subject: string;
  category: string;
  status: string;
  player: string;
  punishment: string;
  messages: TicketMessage[];
}

const SUPPORT = "Mirka (support)";

export function serveTickets(api: Router, accounts: Accounts) {
  const { player } = accounts;
  const items = earlierTickets(player.username);

  function playerMessage(body: Fields): TicketMessage {
    const file = { attachment: optionalText(body, "attachment"), filename: optionalText(body, "filename") };
    return message(player.username, requiredText(body, "text"), file);
  }

  function create(body: Fields): Ticket {
    const ticket: Ticket = {
      id: `T-${1041 + items.length}`,
      subject: requiredText(body, "subject"),
      category: requiredText(body, "category"),
      status: "OPEN",
      player: player.username,
      punishment: optionalText(body, "punishment"),
      messages: [playerMessage(body)],
    };
    items.unshift(ticket);
    return ticket;
  }

  function reply(body: Fields): Ticket {
    const ticket = withId(items, body.id);
    if (ticket.status === "CLOSED") throw new HttpError(409, "The ticket is closed.");
    ticket.messages.push(playerMessage(body));
    ticket.status = "WAITING FOR SUPPORT";
    return ticket;
  }

  api.get("/cases/tickets", (request) => {
    accounts.authenticate(request);
    return json({ items });
  });
  api.post("/cases/tickets", actions(accounts, { create, reply }));

  return {
    /** Newest first. */
    items,
    /** Writes into a ticket as the staff. */
    answer(id: string, text: string, details: Partial<TicketMessage> = {}): void {
      const ticket = withId(items, id);
      ticket.messages.push(message(SUPPORT, text, details));
      if (!details.internal) ticket.status = "WAITING FOR PLAYER";
    },
  };
}

function message(author: string, text: string, details: Partial<TicketMessage>): TicketMessage {
  return { author, at: displayTime(), text, internal: false, attachment: "", filename: "", ...details };
}

function earlierTickets(player: string): Ticket[] {
  const at = (days: number) => ({ at: displayTime(daysAgo(days)) });
  return [
    {
      id: "T-1042",
      subject: "Items lost after the server restart",
      category: "Technical support",
      status: "WAITING FOR PLAYER",
      player,
      punishment: "",
      messages: [
        message(player, "I was flying over the fjord during the restart and came back without my elytra.", at(2)),
        message(SUPPORT, "The logs confirm it. Restore from the 03:00 backup.", { ...at(1.9), internal: true }),
        message(SUPPORT, "Sorry about that! We found it in a backup. Which enchantments did it have?", at(1.8)),
      ],
    },
    {
      id: "T-1041",
      subject: "Change of e-mail address",
      category: "Account",
      status: "CLOSED",
      player,
      punishment: "",
      messages: [
        message(player, "How do I change the address that the hub shows?", at(21)),
        message(SUPPORT, "It comes from your Microsoft account. Change it there and sign in again.", at(20.7)),
      ],
    },
  ];
}
