import "./styles/base.css";
import "./styles/components.css";
import { render } from "preact";
import { App } from "./App";
import { markMissingFlexGap } from "./shared/flexGap";

markMissingFlexGap();
const root = document.getElementById("root");
if (root) render(<App />, root);
