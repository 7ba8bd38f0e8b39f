import { render } from "preact";
import { VERSION } from "./shared/config";

const root = document.getElementById("root");
if (root) render(<p>Corvela Hub {VERSION}</p>, root);
