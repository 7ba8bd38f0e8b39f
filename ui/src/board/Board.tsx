import type { ComponentChildren } from "preact";
import { Alert } from "../components/Alert";
import { classes } from "../shared/text";
import "./board.css";

/** Begins the class names by which a page's own styles find its parts. */
export type Prefix = "tk" | "rp" | "rec";

interface BoardProps {
  prefix: Prefix;
  title: string;
  /** Buttons opposite the title. */
  tools: ComponentChildren;
  error: string;
  list: ComponentChildren;
  /** What the detail is about. Each new subject is shown from its top. */
  chosenId: string | undefined;
  /** The detail of what is chosen in the list. */
  children: ComponentChildren;
}

/** The page of Tickets, Reports and Recruitment: a list on the left, and the chosen entry on the right. */
export function Board({ prefix, title, tools, error, list, chosenId, children }: BoardProps) {
  return (
    <div class={`board ${prefix}-root`}>
      <div class={`board-head ${prefix}-head`}>
        <h1>{title}</h1>
        {tools}
      </div>
      <Alert text={error} />
      <div class={`board-layout ${prefix}-layout`}>
        <div class={`board-box ${prefix}-list`}>{list}</div>
        <div key={chosenId} class={`board-box board-detail ${prefix}-detail`}>
          {children}
        </div>
      </div>
    </div>
  );
}

interface BoardItemProps {
  prefix: Prefix;
  id?: string;
  title: string;
  status: string;
  chosen: boolean;
  onChoose(): void;
}

export function BoardItem({ prefix, id, title, status, chosen, onChoose }: BoardItemProps) {
  return (
    <button
      type="button"
      class={classes("board-item", `${prefix}-item`, chosen && "chosen")}
      aria-current={chosen}
      onClick={onChoose}
    >
      {id && <small>{id}</small>}
      <strong>{title}</strong>
      <small>{status}</small>
    </button>
  );
}

/** Stands in the detail while nothing is chosen. */
export function BoardHint({ children }: { children: string }) {
  return <p class="board-hint">{children}</p>;
}

export function SubmitButton({ children, ...button }: { children: string; disabled?: boolean; onClick(): void }) {
  return (
    <button type="button" class="board-submit" {...button}>
      {children}
    </button>
  );
}
