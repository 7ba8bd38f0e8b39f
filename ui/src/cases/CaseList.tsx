import { useState } from "preact/hooks";
import { BoardItem, type Prefix } from "../board/Board";
import { Choice, type Option, TextInput } from "../components/fields";
import { useLanguage } from "../i18n";
import { matchesSearch } from "../shared/text";
import { useCaseLabel } from "./status";
import type { Case } from "./useCases";

const ANY_STATUS = "ALL";

interface CaseListProps<Item> {
  prefix: Prefix;
  items: Item[];
  statuses: string[];
  searchHint: string;
  /** The texts that the search looks through. */
  searched(item: Item): string[];
  title(item: Item): string;
  selected: Item | undefined;
  onSelect(item: Item): void;
}

/** A search field, a status filter, and the cases that pass both. */
export function CaseList<Item extends Case>(props: CaseListProps<Item>) {
  const { prefix, items, statuses, searchHint, searched, title, selected, onSelect } = props;
  const { t } = useLanguage();
  const caseLabel = useCaseLabel();
  const [search, setSearch] = useState("");
  const [status, setStatus] = useState(ANY_STATUS);

  const options = statuses.map((value): Option => [value, caseLabel(value)]);
  const passes = (item: Item) => [ANY_STATUS, item.status].includes(status) && matchesSearch(searched(item), search);

  return (
    <>
      <TextInput hint={searchHint} value={search} onChange={setSearch} />
      <Choice
        name={t("Filter by status")}
        options={[[ANY_STATUS, t("All statuses")], ...options]}
        value={status}
        onChange={setStatus}
      />
      {items.filter(passes).map((item) => (
        <BoardItem
          key={item.id}
          prefix={prefix}
          id={item.id}
          title={title(item)}
          status={caseLabel(item.status)}
          chosen={item === selected}
          onChoose={() => onSelect(item)}
        />
      ))}
    </>
  );
}
