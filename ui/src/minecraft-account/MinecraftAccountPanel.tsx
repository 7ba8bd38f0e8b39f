import { Alert } from "../components/Alert";
import { Button } from "../components/Button";
import { DataRow } from "../components/DataRow";
import { useLanguage } from "../i18n";
import { formatDate } from "../shared/dates";
import type { DeviceCode } from "../shared/deviceCode";
import { failureText } from "../shared/failure";
import type { LinkedProfile } from "./linkApi";
import { type AccountLink, useAccountLink } from "./useAccountLink";

export function MinecraftAccountPanel() {
  const { t } = useLanguage();
  const link = useAccountLink();
  return (
    <section class="panel settings-panel">
      <h2>{t("Minecraft account")}</h2>
      <p class="muted">{t("Enter your password only on the Microsoft website.")}</p>
      <Alert text={failureText(link.failure, t)} />
      <CurrentView link={link} />
    </section>
  );
}

function CurrentView({ link }: { link: AccountLink }) {
  if (link.pending) return <Verification link={link} pending={link.pending} />;
  return link.profile ? <Linked link={link} profile={link.profile} /> : <Unlinked link={link} />;
}

function Verification({ link, pending }: { link: AccountLink; pending: DeviceCode }) {
  const { t } = useLanguage();
  return (
    <>
      <p>{t("Enter this one-time code on Microsoft.")}</p>
      <strong class="device-code">{pending.userCode}</strong>
      <p class="muted">{t("Waiting for Minecraft Java Edition verification.")}</p>
      <div class="button-row">
        <Button kind="primary" onClick={() => link.open(pending)}>
          {t("Open Microsoft")}
        </Button>
        <Button kind="secondary" onClick={() => link.copy(pending)}>
          {t(link.copied ? "Copied" : "Copy code")}
        </Button>
        <Button kind="secondary" onClick={() => link.end("cancel")}>
          {t("Cancel")}
        </Button>
      </div>
      <p class="muted">{pending.verificationUri}</p>
    </>
  );
}

function Linked({ link, profile }: { link: AccountLink; profile: LinkedProfile }) {
  const { t, language } = useLanguage();

  function unlink() {
    if (confirm(t("Disconnect Minecraft from CORVELA?"))) link.end("unlink");
  }

  return (
    <>
      <DataRow label={t("Minecraft name")}>{profile.name}</DataRow>
      <DataRow label="Minecraft UUID">{profile.uuid}</DataRow>
      <DataRow label={t("Verified")}>{formatDate(profile.verifiedAt, language)}</DataRow>
      <div class="button-row">
        <Button kind="primary" disabled={!link.configured || link.busy} onClick={link.start}>
          {t("Renew verification")}
        </Button>
        <Button kind="secondary" disabled={link.busy} onClick={unlink}>
          {t("Disconnect account")}
        </Button>
      </div>
    </>
  );
}

function Unlinked({ link }: { link: AccountLink }) {
  const { t } = useLanguage();
  return (
    <>
      <p>{t(link.configured ? "Minecraft account not linked" : "Unavailable")}</p>
      <div class="button-row">
        <Button kind="primary" disabled={!link.configured || link.busy} onClick={link.start}>
          {t(link.busy ? "Connecting…" : "Connect Microsoft account")}
        </Button>
        <Button kind="secondary" disabled={link.busy} onClick={link.load}>
          {t("Refresh")}
        </Button>
      </div>
    </>
  );
}
