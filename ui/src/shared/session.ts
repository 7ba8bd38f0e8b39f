import { createContext } from "preact";
import { useContext, useMemo } from "preact/hooks";
import { type Api, coreApi } from "./api";

export interface Account {
  username: string;
  email: string;
  rank: string;
  /** A sign-out is running. */
  busy: boolean;
  logout(): void;
}

export interface Session {
  token: string;
  account: Account;
}

export const SessionContext = createContext<Session | null>(null);

/** The signed-in player. The token never changes under a mounted component: a new session starts a new tree. */
export function useSession(): Session {
  const session = useContext(SessionContext);
  if (!session) throw new Error("No session outside the sign-in gate");
  return session;
}

/** The Core API, called as the signed-in player. */
export function useApi(): Api {
  const { token } = useSession();
  return useMemo(() => coreApi(token), [token]);
}
