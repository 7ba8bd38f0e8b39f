import type { ComponentChild, ComponentType } from "preact";
import { useEffect, useState } from "preact/hooks";
import { useLanguage } from "../i18n";

export const Security = lazy(() => import("../security/Security"));
export const News = lazy(() => import("../news/News"));
export const Communication = lazy(() => import("../chat/Communication"));
export const Recruitment = lazy(() => import("../recruitment/Recruitment"));
export const Reports = lazy(() => import("../reports/Reports"));
export const Tickets = lazy(() => import("../tickets/Tickets"));

/** A component whose script and style sheet are loaded when it is first drawn, and then stay. */
function lazy<Props extends object>(load: () => Promise<{ default: ComponentType<Props> }>) {
  let loaded: Awaited<ReturnType<typeof load>> | undefined;

  return function LazyModule(props: Props & { placeholder?: ComponentChild }) {
    const [module, setModule] = useState(loaded);
    useEffect(() => {
      if (module) return;
      load().then((arrived) => {
        loaded = arrived;
        setModule(arrived);
      });
    }, []);
    return module ? <module.default {...props} /> : (props.placeholder ?? <Loading />);
  };
}

function Loading() {
  const { t } = useLanguage();
  return (
    <p class="module-loading" role="status">
      {t("Loading…")}
    </p>
  );
}
