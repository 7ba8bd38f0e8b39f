import type { ComponentChildren } from "preact";

interface Props {
  kind: "primary" | "secondary" | "text";
  disabled?: boolean;
  onClick(): void;
  children: ComponentChildren;
}

export function Button({ kind, disabled, onClick, children }: Props) {
  return (
    <button type="button" class={`${kind}-button`} disabled={disabled} onClick={() => onClick()}>
      {children}
    </button>
  );
}
