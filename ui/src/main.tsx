import "./styles/base.css";
import "./styles/components.css";
import { render } from "preact";
import { App } from "./App";
import { markMissingFlexGap } from "./shared/flexGap";
import { containOverscroll } from "./shared/overscroll";

markMissingFlexGap();
containOverscroll();
const root = document.getElementById("root");
if (root) render(<App />, root);
