import { type TextKey, useLanguage } from "../i18n";

const LABELS = new Map<string, TextKey>([
  ["OPEN", "Open"],
  ["IN PROGRESS", "In progress"],
  ["WAITING FOR PLAYER", "Waiting for player"],
  ["WAITING FOR SUPPORT", "Waiting for support"],
  ["INVESTIGATING", "Investigating"],
  ["RESOLVED", "Resolved"],
  ["CLOSED", "Closed"],
  ["DISMISSED", "Dismissed"],
]);

/** The translated text of a case's status or category. A value that is not known shows as it came. */
export function useCaseLabel(): (value: string) => string {
  const { label } = useLanguage();
  return (value) => label(LABELS.get(value) ?? value);
}
