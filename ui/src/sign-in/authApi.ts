import { type Answer, coreApi, readRecord, serverError } from "../shared/api";
import { type Decoded, type Decoder, record, text } from "../shared/decode";
import { deviceCodeFields, pollInterval } from "../shared/deviceCode";
import { WordedError } from "../shared/failure";

export const SIGN_IN_FAILED = "Microsoft sign-in could not be completed.";
const MICROSOFT_HOSTS = ["microsoft.com", "www.microsoft.com", "login.microsoftonline.com"];
const UNAUTHORISED = 401;

/** The Core API no longer knows the token. It carries no text: the sign-in card says enough. */
export class SessionEnded extends Error {}

const profile = record({ username: text, email: text, rank: text });
export type Profile = Decoded<typeof profile>;

const pendingSignIn = record({ ...deviceCodeFields, ticket: text });
export type PendingSignIn = Decoded<typeof pendingSignIn>;

const pollAnswer = record({
  state: text,
  token: (value) => (typeof value === "string" ? value : null),
  interval: pollInterval,
});

const refusal = ({ status }: Answer) => `API: HTTP ${status}`;

async function callAs(token: string, method: "GET" | "POST", path: string): Promise<Answer> {
  const answer = await coreApi(token).send(path, { method, timeoutMs: 10_000 });
  if (answer.status === UNAUTHORISED) throw new SessionEnded();
  if (!answer.ok) throw new Error(refusal(answer));
  return answer;
}

export async function fetchProfile(token: string): Promise<Profile> {
  return profile(readRecord(await callAs(token, "GET", "/auth/me"), refusal));
}

export async function endServerSession(token: string): Promise<void> {
  try {
    await callAs(token, "POST", "/auth/logout");
  } catch (failure) {
    if (!(failure instanceof SessionEnded)) throw failure;
  }
}

function callMicrosoft<T>(body: object, decode: Decoder<T>, timeoutMs: number, signal?: AbortSignal) {
  const failure = (answer: Answer) => serverError(answer) || SIGN_IN_FAILED;
  return coreApi().json("/auth/microsoft", decode, { body, timeoutMs, signal, failure });
}

export async function startSignIn(): Promise<PendingSignIn> {
  const pending = await callMicrosoft({ action: "start" }, pendingSignIn, 25_000);
  const acceptable = isMicrosoftPage(new URL(pending.verificationUri)) && /^[0-9a-f]{64}$/.test(pending.ticket);
  if (!acceptable) throw new WordedError(SIGN_IN_FAILED);
  return pending;
}

export function pollSignIn(ticket: string, signal: AbortSignal) {
  return callMicrosoft({ action: "poll", ticket }, pollAnswer, 65_000, signal);
}

export function cancelSignIn(ticket: string) {
  return callMicrosoft({ action: "cancel", ticket }, record({}), 25_000);
}

function isMicrosoftPage(url: URL): boolean {
  return (
    url.protocol === "https:" && MICROSOFT_HOSTS.includes(url.hostname) && !url.username && !url.password && !url.port
  );
}
