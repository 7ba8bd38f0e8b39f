import { ChevronDown, LogOut, Settings, User } from "lucide-preact";
import { Portrait, portraitInitial } from "../components/Portrait";
import { useLanguage } from "../i18n";
import { useSession } from "../shared/session";
import { useFrame } from "./frame";

interface Props {
  avatar: string;
  open: boolean;
  setOpen(open: boolean): void;
}

export function AccountMenu({ avatar, open, setOpen }: Props) {
  const { t } = useLanguage();
  const { navigate } = useFrame();
  const { account } = useSession();

  function signOut() {
    setOpen(false);
    account.logout();
  }

  // A narrow window hides the name, so the button is labelled on its own, by all that it can show.
  const shownInitial = avatar ? "" : portraitInitial(account.username);
  const name = [shownInitial, account.username || t("Account"), t("Player")].filter(Boolean).join(" ");
  return (
    <div class="account-wrapper">
      <button type="button" class="account" aria-label={name} aria-expanded={open} onClick={() => setOpen(!open)}>
        {/* The spaces lay out as nothing, but keep the words of the button's text apart. */}
        <span class="avatar">
          <Portrait picture={avatar} name={account.username} />
        </span>{" "}
        <span class="account-text">
          <strong>{account.username}</strong> <small>{t("Player")}</small>
        </span>
        <ChevronDown size={14} />
      </button>
      {open && (
        <div class="dropdown">
          <button type="button" onClick={() => navigate("profile")}>
            <User size={16} />
            <span>{t("My profile")}</span>
          </button>
          <button type="button" onClick={() => navigate("settings")}>
            <Settings size={16} />
            <span>{t("Settings")}</span>
          </button>
          <button type="button" disabled={account.busy} onClick={signOut}>
            <LogOut size={16} />
            <span>{t("Sign out")}</span>
          </button>
        </div>
      )}
    </div>
  );
}
