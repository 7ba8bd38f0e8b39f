import { SubmitButton } from "../board/Board";
import { Choice, type Option, TextArea, TextInput } from "../components/fields";
import { useLanguage } from "../i18n";
import type { Answers, Position, Question } from "./records";

interface QuestionnaireProps {
  position: Position;
  answers: Answers;
  onAnswer(questionId: string, value: string): void;
  onSubmit(): void;
}

export function Questionnaire({ position, answers, onAnswer, onSubmit }: QuestionnaireProps) {
  const { t } = useLanguage();
  return (
    <>
      <h2>{position.title}</h2>
      <p>{position.description}</p>
      <h3>{t("Application")}</h3>
      {position.questions.map((question) => (
        // biome-ignore lint/a11y/noLabelWithoutControl: the control is drawn by QuestionField
        <label key={question.id} class="rec-field">
          {question.label}
          {question.required && " *"}
          <QuestionField
            question={question}
            value={answers.get(question.id) ?? ""}
            onChange={(value) => onAnswer(question.id, value)}
          />
        </label>
      ))}
      <SubmitButton onClick={onSubmit}>{t("Submit application")}</SubmitButton>
    </>
  );
}

function QuestionField({ question, ...field }: { question: Question; value: string; onChange(value: string): void }) {
  const { t } = useLanguage();
  const unanswered: Option = ["", t("Choose an option")];
  switch (question.kind) {
    case "long":
      return <TextArea {...field} />;
    case "choice":
      return <Choice {...field} options={[unanswered, ...optionsIn(question.options)]} />;
    case "boolean":
      // The recruiters read the answers in Czech, whatever the applicant's language.
      return <Choice {...field} options={[unanswered, ["Ano", t("Yes")], ["Ne", t("No")]]} />;
    case "number":
      return <TextInput {...field} type="number" />;
    default:
      return <TextInput {...field} />;
  }
}

function optionsIn(lines: string): Option[] {
  return lines
    .split("\n")
    .map((line) => line.trim())
    .filter(Boolean)
    .map((line) => [line, line]);
}
