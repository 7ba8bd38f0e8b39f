import { useState } from "preact/hooks";
import { type Answer, readRecord } from "../shared/api";
import { record, text } from "../shared/decode";
import { useApi } from "../shared/session";
import { errorText } from "../shared/text";
import { useChanges } from "../shared/useChanges";
import { usePoll } from "../shared/usePoll";
import { type Answers, type Overview, overview } from "./records";

const PATH = "/workflow/recruitment";
const refusal = ({ status }: Answer) => `API ${status}`;
const created = record({ id: text });

export function useRecruitment() {
  const api = useApi();
  const [data, setData] = useState<Overview>({ positions: [], applications: [] });
  const [error, setError] = useState("");
  const changes = useChanges();

  const poll = usePoll({ everyMs: 5000, overlap: "allow" }, async (signal) => {
    const current = changes.sending();
    try {
      const answer = await api.json(PATH, overview, { failure: refusal, signal });
      // A list that was asked for before a post succeeded may lack what it made.
      if (current()) setData(answer);
    } catch (failure) {
      setError(errorText(failure));
    }
  });

  /** Resolves, once the lists are fresh, with what `read` makes of the answer; with null if the post failed. */
  async function post<T>(body: object, read: (answer: Answer) => T): Promise<T | null> {
    try {
      const answer = await api.send(PATH, { body });
      if (!answer.ok) throw new Error(refusal(answer));
      const outcome = read(answer);
      changes.mark();
      await poll.run();
      setError("");
      return outcome;
    } catch (failure) {
      setError(errorText(failure));
      return null;
    }
  }

  return {
    ...data,
    error,
    submit: (position: string, answers: Answers) =>
      post({ action: "submit", position, answers: Object.fromEntries(answers) }, (answer) =>
        created(readRecord(answer, refusal)),
      ),
    sendMessage: (id: string, message: string) => post({ action: "message", id, text: message.trim() }, () => true),
  };
}
