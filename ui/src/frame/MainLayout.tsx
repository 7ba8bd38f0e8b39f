import "./frame.css";
import { Globe } from "lucide-preact";
import { useBackground } from "../appearance/useBackground";
import { usePlayerData } from "../player/usePlayerData";
import { usePreferences } from "../player/usePreferences";
import { RuntimeProvider } from "../runtime/RuntimeProvider";
import { VERSION } from "../shared/config";
import { backdrop } from "../shared/pictures";
import { useFields } from "../shared/useFields";
import { AccountMenu } from "./AccountMenu";
import { CurrentPage } from "./CurrentPage";
import { type Frame, FrameContext, type PageId } from "./frame";
import { CommunityBar, Header } from "./Navigation";
import { Toast, useToast } from "./Toast";

/** The signed-in screen. Whatever must outlive a page is created here. */
export function MainLayout() {
  const [{ page, appeal, menuOpen }, update] = useFields({ page: "home" as PageId, appeal: "", menuOpen: false });
  const player = usePlayerData();
  const preferences = usePreferences();
  const background = useBackground();
  const toast = useToast();

  const frame: Frame = {
    navigate: (page) => update({ page, appeal: page === "tickets" ? appeal : "", menuOpen: false }),
    appeal: (punishmentId) => update({ page: "tickets", appeal: punishmentId, menuOpen: false }),
    toast: toast.show,
  };

  return (
    <FrameContext.Provider value={frame}>
      <RuntimeProvider>
        <div class={`application page-${page}`} style={backdrop(page === "home" ? background.picture : "")}>
          <Header page={page}>
            <AccountMenu avatar={preferences.avatar} open={menuOpen} setOpen={(menuOpen) => update({ menuOpen })} />
          </Header>
          <CommunityBar page={page} />
          <CurrentPage key={page} {...{ page, appeal, player, preferences, background }} />
          <Footer />
          <Toast text={toast.text} onClose={toast.dismiss} />
        </div>
      </RuntimeProvider>
    </FrameContext.Provider>
  );
}

function Footer() {
  return (
    <footer class="footer">
      <div>
        <span>Corvela Hub</span> <span class="version">v{VERSION}</span>
      </div>
      <div>
        <span class="studio">TESSARY STUDIO</span>
        <Globe size={13} /> <span>Olvarin</span>
      </div>
    </footer>
  );
}
