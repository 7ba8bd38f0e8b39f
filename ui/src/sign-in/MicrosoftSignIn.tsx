import { Alert } from "../components/Alert";
import { Button } from "../components/Button";
import { useLanguage } from "../i18n";
import { failureText } from "../shared/failure";
import { useDeviceCodeSignIn } from "./useDeviceCodeSignIn";

export function MicrosoftSignIn({ onToken }: { onToken(token: string, signal: AbortSignal): Promise<void> }) {
  const { t } = useLanguage();
  const { pending, failure, starting, start, open, cancel } = useDeviceCodeSignIn(onToken);
  return (
    <div class="sign-in-panel">
      {pending ? (
        <>
          <p>{t("Enter this code on the Microsoft website.")}</p>
          <strong class="device-code">{pending.userCode}</strong>
          <MicrosoftButton text={t("Open Microsoft sign-in")} onClick={() => open(pending)} />
          <Button kind="secondary" onClick={() => cancel(pending)}>
            {t("Cancel")}
          </Button>
        </>
      ) : (
        <MicrosoftButton
          text={t(starting ? "Connecting…" : "Sign in with Microsoft")}
          disabled={starting}
          onClick={start}
        />
      )}
      <Alert text={failureText(failure, t)} />
    </div>
  );
}

function MicrosoftButton({ text, disabled, onClick }: { text: string; disabled?: boolean; onClick(): void }) {
  return (
    <button type="button" class="microsoft-sign-in" disabled={disabled} onClick={onClick}>
      <svg width="21" height="21" viewBox="0 0 21 21" aria-hidden="true">
        <path fill="#f25022" d="M1 1h9v9H1z" />
        <path fill="#7fba00" d="M11 1h9v9h-9z" />
        <path fill="#00a4ef" d="M1 11h9v9H1z" />
        <path fill="#ffb900" d="M11 11h9v9h-9z" />
      </svg>
      <span>{text}</span>
    </button>
  );
}
