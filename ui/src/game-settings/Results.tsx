import type { ComponentChildren } from "preact";
import { Alert } from "../components/Alert";
import { DataRow } from "../components/DataRow";
import { useLanguage } from "../i18n";
import type { LaunchCheck, ProcessProbe, SessionView } from "../shared/bridge";
import { formatDate } from "../shared/dates";
import { NO_VALUE } from "../shared/text";
import { type DiagnosticText, useDiagnosticText } from "./diagnosticTexts";

const PHASE_TITLES: Record<string, DiagnosticText> = {
  running: "Test session is running",
  completed: "Session completed",
  failed: "Process failed",
  stopped: "Session stopped",
  timedOut: "Session timed out",
};

function Result({ title, children }: { title: string; children: ComponentChildren }) {
  return (
    <div class="diagnostic-result" role="status">
      <strong>{title}</strong>
      {children}
    </div>
  );
}

export function LaunchCheckResult({ check }: { check: LaunchCheck }) {
  const say = useDiagnosticText();
  return (
    <Result title={say("Files checked")}>
      <DataRow label="Minecraft / Fabric">
        {check.minecraft} / {check.fabric}
      </DataRow>
      <DataRow label="Java">{check.javaVersion}</DataRow>
      <DataRow label="RAM">{check.ramMb} MiB</DataRow>
      <DataRow label={say("Main class")}>{check.mainClass}</DataRow>
      <DataRow label={say("Classpath entries")}>{check.classpathEntries}</DataRow>
      <DataRow label="ARM64 native JAR">{check.arm64NativeJars}</DataRow>
      <DataRow label={say("Verified assets")}>{check.checkedAssets}</DataRow>
      <DataRow label={say("JVM and game arguments")}>
        {check.jvmArgumentCount} / {check.gameArgumentCount}
      </DataRow>
      <p class="muted">{say("This check verifies the files only.")}</p>
    </Result>
  );
}

function probeTitle({ success, timedOut }: ProcessProbe): DiagnosticText {
  if (success) return "Java test completed";
  return timedOut ? "Test timed out" : "Process failed";
}

export function ProbeResult({ probe }: { probe: ProcessProbe }) {
  const say = useDiagnosticText();
  return (
    <Result title={say(probeTitle(probe))}>
      <DataRow label="PID">{probe.pid}</DataRow>
      <DataRow label={say("Exit code")}>{probe.exitCode ?? say("Stopped by signal")}</DataRow>
      <DataRow label={say("Process time")}>{probe.durationMs} ms</DataRow>
      <DataRow label={say("Saved memory")}>{probe.ramMb} MiB</DataRow>
      <DataRow label={say("Log file")}>{probe.logPath}</DataRow>
      <pre class="runtime-probe-output">{probe.output || say("No process output.")}</pre>
    </Result>
  );
}

export function SessionResult({ session }: { session: SessionView }) {
  const { t, language } = useLanguage();
  const say = useDiagnosticText();

  function title() {
    if (session.phase === "running" && session.game) return t("Minecraft is running");
    const known = PHASE_TITLES[session.phase];
    return known ? say(known) : session.phase;
  }

  return (
    <Result title={title()}>
      <DataRow label="PID">{session.pid ?? NO_VALUE}</DataRow>
      <DataRow label={say("Started")}>{formatDate(session.startedAtMs, language)}</DataRow>
      <DataRow label={say("Ended")}>{formatDate(session.endedAtMs, language)}</DataRow>
      <DataRow label={say("Elapsed time")}>{(session.durationMs / 1000).toFixed(1)} s</DataRow>
      <DataRow label={say("Exit code")}>{session.exitCode ?? NO_VALUE}</DataRow>
      <DataRow label="RAM">{session.ramMb ?? NO_VALUE} MiB</DataRow>
      <DataRow label={say("Log file")}>{session.logPath ?? NO_VALUE}</DataRow>
      <Alert text={session.error} />
      <pre class="runtime-probe-output">{session.output || say("Waiting for process output…")}</pre>
    </Result>
  );
}
