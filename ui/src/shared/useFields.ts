import { useReducer } from "preact/hooks";

/** The state of a form: a record whose fields change a few at a time. */
export function useFields<Fields extends object>(initial: Fields) {
  return useReducer((fields: Fields, change: Partial<Fields>) => ({ ...fields, ...change }), initial);
}
