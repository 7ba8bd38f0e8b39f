import "./navigation.css";
import { Flag, LayoutGrid, type LucideIcon, MessageCircle, Newspaper, Settings, Ticket, Users } from "lucide-preact";
import type { ComponentChildren } from "preact";
import { UnreadBadge } from "../chat/UnreadBadge";
import { type TextKey, useLanguage } from "../i18n";
import { classes } from "../shared/text";
import { type PageId, useFrame } from "./frame";

interface Entry {
  id: PageId;
  name: TextKey;
  Icon: LucideIcon;
}

const MAIN_PAGES: Entry[] = [
  { id: "home", name: "Overview", Icon: LayoutGrid },
  { id: "updates", name: "Updates", Icon: Newspaper },
];

const COMMUNITY_PAGES: Entry[] = [
  { id: "tickets", name: "Tickets", Icon: Ticket },
  { id: "reports", name: "Reports", Icon: Flag },
  { id: "recruitment", name: "Recruitment", Icon: Users },
  { id: "chat", name: "Server chat", Icon: MessageCircle },
];

/** `children` stand at the right end, after the settings button. */
export function Header({ page, children }: { page: PageId; children: ComponentChildren }) {
  const { t } = useLanguage();
  const { navigate } = useFrame();
  return (
    <header class="header">
      <button type="button" class="wordmark" onClick={() => navigate("home")}>
        Corvela <span>Hub</span>
      </button>
      <nav class="main-nav">
        <Tabs kind="nav" entries={MAIN_PAGES} iconSize={17} page={page} />
      </nav>
      <div class="header-actions">
        <button type="button" class="icon-button" title={t("Settings")} onClick={() => navigate("settings")}>
          <Settings size={19} strokeWidth={1.7} />
        </button>
        {children}
      </div>
    </header>
  );
}

export function CommunityBar({ page }: { page: PageId }) {
  const { t } = useLanguage();
  return (
    <nav class="community-bar" aria-label={t("Community")}>
      <Tabs kind="subnav" entries={COMMUNITY_PAGES} iconSize={15} page={page} />
      <span class="community-label">{t("Community")}</span>
    </nav>
  );
}

interface TabsProps {
  kind: "nav" | "subnav";
  entries: Entry[];
  iconSize: number;
  page: PageId;
}

function Tabs({ kind, entries, iconSize, page }: TabsProps) {
  const { t } = useLanguage();
  const { navigate } = useFrame();
  return entries.map(({ id, name, Icon }) => (
    <button
      key={id}
      type="button"
      class={classes(kind, id === page && "active")}
      aria-current={id === page ? "page" : undefined}
      onClick={() => navigate(id)}
    >
      <Icon size={iconSize} strokeWidth={1.7} />
      <span>{t(name)}</span>
      {id === "chat" && <UnreadBadge active={page === "chat"} />}
    </button>
  ));
}
