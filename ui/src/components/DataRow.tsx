import type { ComponentChildren } from "preact";

export function DataRow({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <div class="data-row">
      <span>{label}</span>
      <strong>{children}</strong>
    </div>
  );
}
