/** Draws nothing for an empty text. */
export function Alert({ text, class: className = "alert" }: { text: string | null; class?: string }) {
  return text ? (
    <p role="alert" class={className}>
      {text}
    </p>
  ) : null;
}
