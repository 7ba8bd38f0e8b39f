import { invoke } from "../shared/bridge";
import { MIN_POLL_DELAY_MS, nextPollDue } from "../shared/deviceCode";
import { ignore, WordedError } from "../shared/failure";
import { useExclusive } from "../shared/useExclusive";
import { useFields } from "../shared/useFields";
import { useTask } from "../shared/useTask";
import { cancelSignIn, type PendingSignIn, pollSignIn, SIGN_IN_FAILED, startSignIn } from "./authApi";

/** Polls until the player has finished on Microsoft's page. */
async function awaitToken(pending: PendingSignIn, signal: AbortSignal): Promise<string> {
  let interval = pending.interval;
  for (;;) {
    await nextPollDue(pending, Math.max(MIN_POLL_DELAY_MS, interval), signal);
    const answer = await pollSignIn(pending.ticket, signal);
    if (answer.state === "signed_in" && answer.token !== null) return answer.token;
    interval = answer.interval || pending.interval;
  }
}

interface State {
  pending: PendingSignIn | null;
  failure: unknown;
}

/** `onToken` completes the sign-in; its signal aborts when the player cancels meanwhile. */
export function useDeviceCodeSignIn(onToken: (token: string, signal: AbortSignal) => Promise<void>) {
  const [{ pending, failure }, update] = useFields<State>({ pending: null, failure: null });
  const starting = useExclusive();

  useTask(
    async (signal) => {
      try {
        if (pending) await onToken(await awaitToken(pending, signal), signal);
      } catch (failure) {
        if (!signal.aborted) update({ pending: null, failure });
      }
    },
    [pending],
  );

  async function start() {
    update({ failure: null });
    try {
      update({ pending: await startSignIn() });
    } catch (failure) {
      update({ failure });
    }
  }

  function open({ verificationUri }: PendingSignIn) {
    invoke("shell.open_url", { url: verificationUri }).catch(() =>
      update({ failure: new WordedError(SIGN_IN_FAILED) }),
    );
  }

  function cancel({ ticket }: PendingSignIn) {
    update({ pending: null });
    cancelSignIn(ticket).catch(ignore);
  }

  return { pending, failure, starting: starting.running, start: () => starting.run(start), open, cancel };
}
