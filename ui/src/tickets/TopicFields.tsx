import { Choice, TextInput } from "../components/fields";
import { useLanguage } from "../i18n";
import { APPEAL, CATEGORIES, type Topic } from "./ticket";

export function TopicFields({ topic, onChange }: { topic: Topic; onChange(change: Partial<Topic>): void }) {
  const { t } = useLanguage();
  return (
    <>
      <h2>{t("Create ticket")}</h2>
      <TextInput hint={t("Subject")} value={topic.subject} onChange={(subject) => onChange({ subject })} />
      <Choice
        name={t("Category")}
        options={CATEGORIES.map((category) => [category, t(category)])}
        value={topic.category}
        onChange={(category) => onChange({ category })}
      />
      {topic.category === APPEAL && (
        <TextInput
          hint={t("Punishment ID")}
          value={topic.punishment}
          onChange={(punishment) => onChange({ punishment })}
        />
      )}
    </>
  );
}
