import { type Answer, type Api, serverError } from "../shared/api";
import { type Decoded, type Decoder, flag, instant, optional, record, text } from "../shared/decode";
import { type DeviceCode, deviceCode, MIN_POLL_DELAY_MS, nextPollDue, pollInterval } from "../shared/deviceCode";

const linkedProfile = record({ name: text, uuid: text, verifiedAt: instant });
export type LinkedProfile = Decoded<typeof linkedProfile>;

const linkRecord = record({ configured: flag, profile: optional(linkedProfile), pending: optional(deviceCode) });
export type Link = Decoded<typeof linkRecord>;

const pollAnswer = record({ state: text, profile: optional(linkedProfile), interval: pollInterval });

export function linkApi(api: Api) {
  function call<T>(decode: Decoder<T>, action?: string) {
    const failure = (answer: Answer) => serverError(answer) || `HTTP ${answer.status}`;
    // Ending a verification or a link answers with nothing that the panel reads.
    const answer = action === "cancel" || action === "unlink" ? "none" : "record";
    const call = { body: action ? { action } : undefined, timeoutMs: 65_000, failure, answer } as const;
    return api.json("/player/minecraft", decode, call);
  }

  return {
    load: () => call(linkRecord),
    start: () => call(deviceCode, "start"),
    end: (action: "cancel" | "unlink") => call(() => null, action),

    /** Polls until the player has finished on Microsoft's page. */
    async awaitLink(pending: DeviceCode, signal: AbortSignal): Promise<LinkedProfile | null> {
      let delayMs = pending.interval;
      for (;;) {
        await nextPollDue(pending, delayMs, signal);
        const answer = await call(pollAnswer, "poll");
        if (answer.state === "linked") return answer.profile;
        delayMs = Math.max(MIN_POLL_DELAY_MS, answer.interval || delayMs);
      }
    },
  };
}
