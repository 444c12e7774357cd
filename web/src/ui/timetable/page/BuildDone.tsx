// A finished timetable: what to do next.

import { Link } from "@tanstack/react-router";
import { useCommands } from "../../../app/commands";
import { exportedNotice } from "../../../app/exchangeFile/exportExchange";
import { ExportButton } from "../../exchange/ExportButton";

export function BuildDone() {
  const { notify } = useCommands();
  return (
    <section className="card build-done" aria-labelledby="build-done-heading">
      <h2 id="build-done-heading">組み終わりました。</h2>
      <p>次は、表にして確かめるか、控えを残します。</p>
      <p className="panel-links">
        <Link to="/timetable/class" className="button button-primary">
          クラス別・教員別に見る
        </Link>
        <ExportButton onExported={(fileName) => notify(exportedNotice(fileName))} />
      </p>
    </section>
  );
}
