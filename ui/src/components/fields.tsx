import "./fields.css";

interface FieldProps {
  value: string;
  onChange(value: string): void;
}

interface TextProps extends FieldProps {
  /** The placeholder and accessible name of a field that has no label around it. */
  hint?: string;
  maxLength?: number;
}

export function TextInput({ hint, onChange, ...attributes }: TextProps & { type?: "number" }) {
  return (
    <input
      {...attributes}
      placeholder={hint}
      aria-label={hint}
      onInput={(event) => onChange(event.currentTarget.value)}
    />
  );
}

export function TextArea({ hint, onChange, ...attributes }: TextProps) {
  return (
    <textarea
      {...attributes}
      rows={4}
      placeholder={hint}
      aria-label={hint}
      onInput={(event) => onChange(event.currentTarget.value)}
    />
  );
}

export type Option = readonly [value: string, text: string];

interface ChoiceProps extends FieldProps {
  options: Option[];
  /** The accessible name of a choice that has no label around it. */
  name?: string;
}

export function Choice({ value, onChange, options, name }: ChoiceProps) {
  return (
    <select class="choice" value={value} aria-label={name} onChange={(event) => onChange(event.currentTarget.value)}>
      {options.map(([value, text]) => (
        <option key={value} value={value}>
          {text}
        </option>
      ))}
    </select>
  );
}
