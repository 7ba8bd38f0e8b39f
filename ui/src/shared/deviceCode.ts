import { type Decoded, number, record, text } from "./decode";
import { WordedError } from "./failure";

/** Microsoft asks its clients not to poll more often than this. */
export const MIN_POLL_DELAY_MS = 5000;
/** Longer waits are cut to this. From 2^31 ms on, a timer would not wait at all, and the polls would race. */
export const MAX_POLL_DELAY_MS = 5 * 60_000;

/** Milliseconds, at most the longest wait; 0, which stands for none, unless the answer names a positive number. */
export const pollInterval = (value: unknown) => Math.min(Math.max(number(value) ?? 0, 0), MAX_POLL_DELAY_MS);

/** A code that the player enters on Microsoft's website, both to sign in and to link a Minecraft account. */
export const deviceCodeFields = { userCode: text, verificationUri: text, expiresAt: number, interval: pollInterval };
export const deviceCode = record(deviceCodeFields);
export type DeviceCode = Decoded<typeof deviceCode>;

/** Waits until the next poll is due. Fails when the code has expired by then, or when `signal` aborts. */
export async function nextPollDue({ expiresAt }: DeviceCode, delayMs: number, signal: AbortSignal): Promise<void> {
  await sleep(delayMs, signal);
  if (expiresAt !== null && Date.now() >= expiresAt) throw new WordedError("Verification expired. Start again.");
}

function sleep(ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(resolve, ms);
    const abandon = () => {
      clearTimeout(timer);
      reject(new Error("Abandoned"));
    };
    if (signal.aborted) abandon();
    signal.addEventListener("abort", abandon);
  });
}
