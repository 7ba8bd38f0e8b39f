import "./sign-in.css";
import type { ComponentChildren } from "preact";
import { useRef, useState } from "preact/hooks";
import { Alert } from "../components/Alert";
import { Button } from "../components/Button";
import { useLanguage } from "../i18n";
import { VERSION } from "../shared/config";
import { SessionContext } from "../shared/session";
import { MicrosoftSignIn } from "./MicrosoftSignIn";
import { type Notice, useHubSession } from "./useHubSession";

/** Shows its children only to a signed-in player, and gives them the session. */
export function SignInGate({ children }: { children?: ComponentChildren }) {
  const { t } = useLanguage();
  const hub = useHubSession();
  const [keep, setKeep] = useState(true);
  // The box can still be changed while the code is on the screen, so a sign-in reads it only at its end.
  const latestKeep = useRef(keep);
  latestKeep.current = keep;

  if (hub.session) {
    const { token, profile } = hub.session;
    const account = { ...profile, busy: hub.signingOut, logout: () => hub.signOut(token) };
    return (
      <SessionContext.Provider key={token} value={{ token, account }}>
        {children}
        <NoticeBanner notice={hub.notice} onClose={hub.dismissNotice} />
      </SessionContext.Provider>
    );
  }

  return (
    <main class="sign-in">
      <div class="sign-in-card">
        <h1>CORVELA HUB</h1>
        {hub.phase === "loading" && <p role="status">{t("Restoring your sign-in…")}</p>}
        {hub.phase === "retry" && (
          <>
            <Alert text={t("Could not restore your sign-in.")} />
            <Button kind="primary" onClick={() => hub.setPhase("loading")}>
              {t("Try again")}
            </Button>
            <Button kind="secondary" onClick={() => hub.setPhase("done")}>
              {t("Sign in with Microsoft")}
            </Button>
          </>
        )}
        {hub.phase === "done" && (
          <>
            <p>{t("Sign in to CORVELA")}</p>
            <MicrosoftSignIn onToken={(token, signal) => hub.signIn(token, () => latestKeep.current, signal)} />
            <label class="sign-in-keep">
              <input type="checkbox" checked={keep} onChange={(event) => setKeep(event.currentTarget.checked)} />
              <span>{t("Keep me signed in on this device")}</span>
            </label>
          </>
        )}
        {hub.notice === "server" && (
          <Alert text={t("Signed out on this device. The server could not end the session.")} />
        )}
        <small class="muted">{VERSION} · Core API</small>
      </div>
    </main>
  );
}

function NoticeBanner({ notice, onClose }: { notice: Notice | null; onClose(): void }) {
  const { t } = useLanguage();
  if (notice !== "storage" && notice !== "logout") return null;
  return (
    <div role="alert" class="sign-in-notice">
      <span>
        {t(notice === "storage" ? "Could not change saved sign-in on this device." : "Could not sign out. Try again.")}
      </span>{" "}
      <Button kind="secondary" onClick={onClose}>
        {t("Close")}
      </Button>
    </div>
  );
}
