import { useLanguage } from "../i18n";

/** The diagnostics speak Czech and English only. */
const CZECH = {
  "Check the game files and launch metadata.":
    "Kontrola souborů a spouštěcích metadat bez spuštění hry a bez přihlašovacích tokenů.",
  "Checking files…": "Ověřuji soubory…",
  "Files checked": "Kontrola dokončena · čeká na autentizaci",
  "Main class": "Hlavní třída",
  "Classpath entries": "Položky classpath",
  "Verified assets": "Ověřené assets",
  "JVM and game arguments": "Argumenty JVM / hry",
  "This check verifies the files only.": "Tento výsledek nepotvrzuje skutečné spuštění Minecraftu.",
  "Java process test": "Game Launcher – test procesu",
  "Check the managed Java process with a 30-second limit.":
    "Spustí pouze spravovanou Javu s uloženou RAM. Ověří proces, návratový kód, výstup a časový limit 30 sekund po spuštění JVM. Minecraft ani přihlašovací tokeny nepoužívá.",
  "Starting Java…": "Ověřuji prostředí a spouštím JVM…",
  "Test Java process": "Otestovat proces Javy",
  "Java test completed": "JVM úspěšně dokončila test",
  "Test timed out": "Test ukončen po překročení limitu",
  "Process failed": "Proces skončil chybou",
  "Exit code": "Návratový kód",
  "Stopped by signal": "Ukončen signálem",
  "Process time": "Doba procesu",
  "Saved memory": "RAM (uložená)",
  "Log file": "Soubor logu",
  "No process output.": "Proces nevytvořil žádný výstup.",
  "Game session test": "Game Session Manager – test relace",
  "Run the local 20-second JVM session test.":
    "Skutečná lokální JVM s testovacím programem (20 sekund), bez Minecraftu a bez tokenů. Test chyby skončí po 3 sekundách kódem 7. Ukončení zastaví pouze proces této testovací relace.",
  "Start test session": "Spustit testovací relaci",
  "Test process failure": "Otestovat chybu procesu",
  "Stop test session": "Ukončit testovací relaci",
  "Test session is running": "Testovací relace běží",
  "Session completed": "Relace úspěšně dokončena",
  "Session stopped": "Relace ukončena uživatelem",
  "Session timed out": "Relace překročila časový limit",
  Started: "Začátek",
  Ended: "Konec",
  "Elapsed time": "Doba běhu",
  "Waiting for process output…": "Čeká na výstup procesu…",
};

export type DiagnosticText = keyof typeof CZECH;

export function useDiagnosticText(): (english: DiagnosticText) => string {
  const { label } = useLanguage();
  return (english) => label(english, CZECH[english]);
}
