import { Component, type ComponentType, type FunctionComponent, h } from "preact";

/** `View`, drawn again only when one of its props is another value, or its own state or a context changes. */
export function memo<Props extends object>(View: FunctionComponent<Props>): ComponentType<Props> {
  return class extends Component<Props> {
    override shouldComponentUpdate(next: Props) {
      const keys = Object.keys({ ...this.props, ...next }) as (keyof Props)[];
      return keys.some((key) => next[key] !== (this.props as Props)[key]);
    }

    render(props: Props) {
      return h(View, props);
    }
  };
}
