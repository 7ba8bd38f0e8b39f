import { HttpError, json } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts } from "../accounts";
import { actions, type Fields, optionalText, requiredText, withId } from "./actions";

export interface Question {
  id: string;
  label: string;
  kind: "text" | "long" | "number" | "choice" | "boolean";
  required: boolean;
  /** One per line. */
  options?: string;
}

export interface Position {
  id: string;
  title: string;
  description: string;
  open: boolean;
  questions: Question[];
}

export interface Application {
  id: string;
  title: string;
  status: string;
  answers: { label: string; value: string }[];
  messages: { author: string; text: string }[];
}

export function serveRecruitment(api: Router, accounts: Accounts) {
  const positions = staffPositions();
  const applications: Application[] = [];

  function submit(body: Fields) {
    const { title, open, questions } = withId(positions, body.position);
    if (!open) throw new HttpError(409, "The position is closed.");
    const given: Fields = Object(body.answers);
    const answers = questions.map(({ id, label, required }) => ({
      label,
      value: required ? requiredText(given, id) : optionalText(given, id),
    }));
    const id = `A-${87 + applications.length}`;
    applications.unshift({ id, title, status: "Submitted", answers, messages: [] });
    return { id };
  }

  function message(body: Fields) {
    const { messages } = withId(applications, body.id);
    messages.push({ author: accounts.player.username, text: requiredText(body, "text") });
  }

  api.get("/workflow/recruitment", (request) => {
    accounts.authenticate(request);
    return json({ positions, applications });
  });
  api.post("/workflow/recruitment", actions(accounts, { submit, message }));

  return {
    positions,
    /** Newest first. */
    applications,
    /** Moves an application on and writes to the applicant, as a recruiter. */
    answer(id: string, status: string, text: string): void {
      const application = withId(applications, id);
      application.status = status;
      application.messages.push({ author: "Ondra (recruitment)", text });
    },
  };
}

function staffPositions(): Position[] {
  return [
    {
      id: "helper",
      title: "Helper",
      description: "Welcome newcomers, answer questions in the chat and pass harder cases on to the moderators.",
      open: true,
      questions: [
        { id: "age", label: "How old are you?", kind: "number", required: true },
        {
          id: "time",
          label: "When do you play?",
          kind: "choice",
          required: true,
          options: "Mornings\nEvenings\nWeekends",
        },
        { id: "voice", label: "Can you join a voice call?", kind: "boolean", required: false },
        { id: "languages", label: "Which languages do you speak?", kind: "text", required: false },
        { id: "why", label: "Why would you like to help?", kind: "long", required: true },
      ],
    },
    {
      id: "builder",
      title: "Builder",
      description: "Build towns, dungeons and event arenas with the world team.",
      open: true,
      questions: [{ id: "work", label: "Where can we see your builds?", kind: "long", required: true }],
    },
    { id: "developer", title: "Mod developer", description: "Look after our own mods.", open: false, questions: [] },
  ];
}
