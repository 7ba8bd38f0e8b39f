/**
 * One segment of an address's path, made from an id that a server sent. Escaping keeps an id inside its
 * segment, except for "", "." and "..", which would name the collection or its parent in place of one item.
 */
export function pathSegment(id: string): string {
  if (["", ".", ".."].includes(id)) throw new Error("Invalid id");
  return encodeURIComponent(id);
}
