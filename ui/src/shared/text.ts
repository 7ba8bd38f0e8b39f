/** Stands where a value is missing. */
export const NO_VALUE = "—";

/** The first character in upper case, for an avatar without a picture; empty for an empty name. */
export function initial(name: string, language?: string): string {
  const [first = ""] = name;
  return language ? first.toLocaleUpperCase(language) : first.toUpperCase();
}

/** At most `length` characters, then "…" when there were more. Never cuts through a surrogate pair. */
export function excerpt(text: string, length: number): string {
  const characters = [...text];
  return characters.length > length ? `${characters.slice(0, length).join("")}…` : text;
}

/** What went wrong, without the "Error: " that `String(failure)` puts before it. */
export function errorText(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

/** A class attribute from names, some of them conditional. */
export function classes(...names: (string | false)[]): string {
  return names.filter(Boolean).join(" ");
}

/** Whether `search` occurs in the fields, joined by blanks, in any letter case. */
export function matchesSearch(fields: string[], search: string): boolean {
  return fields.join(" ").toLowerCase().includes(search.toLowerCase());
}
