import { Alert } from "../components/Alert";
import { Button } from "../components/Button";
import { useLanguage } from "../i18n";
import { useRuntime } from "../runtime/RuntimeProvider";
import { useDiagnosticText } from "./diagnosticTexts";
import { LaunchCheckResult, ProbeResult, SessionResult } from "./Results";

export function Diagnostics() {
  const { t } = useLanguage();
  const say = useDiagnosticText();
  const runtime = useRuntime();
  const { launchCheck, probe, session } = runtime;
  const unavailable = runtime.busy || !runtime.status?.installedVersion;
  return (
    <details class="diagnostics">
      <summary>{t("Diagnostics")}</summary>

      <section>
        <h3>{t("Verify game files")}</h3>
        <p class="muted">{say("Check the game files and launch metadata.")}</p>
        <Button kind="primary" disabled={unavailable} onClick={runtime.checkLaunch}>
          {runtime.checkingLaunch ? say("Checking files…") : t("Verify game files")}
        </Button>
        {launchCheck && <LaunchCheckResult check={launchCheck} />}
      </section>

      <section>
        <h3>{say("Java process test")}</h3>
        <p class="muted">{say("Check the managed Java process with a 30-second limit.")}</p>
        <Button kind="primary" disabled={unavailable} onClick={runtime.probeJava}>
          {say(runtime.probing ? "Starting Java…" : "Test Java process")}
        </Button>
        {probe && <ProbeResult probe={probe} />}
        <Alert class="alert muted" text={runtime.error} />
      </section>

      <section>
        <h3>{say("Game session test")}</h3>
        <p class="muted">{say("Run the local 20-second JVM session test.")}</p>
        <div class="button-row">
          <Button kind="primary" disabled={unavailable} onClick={() => runtime.startSession(false)}>
            {say("Start test session")}
          </Button>
          <Button kind="secondary" disabled={unavailable} onClick={() => runtime.startSession(true)}>
            {say("Test process failure")}
          </Button>
          <Button
            kind="secondary"
            disabled={!runtime.sessionActive || runtime.sessionBusy}
            onClick={runtime.stopSession}
          >
            {session?.game ? t("Stop Minecraft") : say("Stop test session")}
          </Button>
        </div>
        {session && session.phase !== "idle" && <SessionResult session={session} />}
      </section>
    </details>
  );
}
