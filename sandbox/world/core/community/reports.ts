import { json } from "../../http/message";
import type { Router } from "../../http/router";
import type { Accounts } from "../accounts";
import { actions, type Fields, optionalText, requiredText, withId } from "./actions";
import { landscape } from "./picture";
import { daysAgo, displayTime } from "./time";

export interface Report {
  id: string;
  target: string;
  category: string;
  status: string;
  created: string;
  description: string;
  evidence: string;
  result: string;
}

export function serveReports(api: Router, accounts: Accounts) {
  const items = earlierReports();

  function create(body: Fields): Report {
    const report: Report = {
      id: `R-${311 + items.length}`,
      target: requiredText(body, "target"),
      category: requiredText(body, "category"),
      status: "OPEN",
      created: displayTime(),
      description: requiredText(body, "text"),
      evidence: optionalText(body, "attachment"),
      result: "",
    };
    items.unshift(report);
    return report;
  }

  api.get("/cases/reports", (request) => {
    accounts.authenticate(request);
    return json({ items });
  });
  api.post("/cases/reports", actions(accounts, { create }));

  return {
    /** Newest first. */
    items,
    /** Settles a report as a moderator. */
    resolve(id: string, result: string): void {
      Object.assign(withId(items, id), { status: "RESOLVED", result });
    },
  };
}

function earlierReports(): Report[] {
  return [
    {
      id: "R-312",
      target: "TurboKrtek",
      category: "Cheating",
      status: "INVESTIGATING",
      created: displayTime(daysAgo(1.2)),
      description: "Dug straight to five diamond veins in a row under our base, without a single side tunnel.",
      evidence: "",
      result: "",
    },
    {
      id: "R-311",
      target: "LavaLada",
      category: "Griefing",
      status: "RESOLVED",
      created: displayTime(daysAgo(12)),
      description: "Poured lava over the forest behind the harbour, at about x 410, z -1290.",
      evidence: landscape("#b8553a"),
      result: "Thank you. The forest has been restored and the player is banned for seven days.",
    },
  ];
}
