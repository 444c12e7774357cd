import { createLazyRoute } from "@tanstack/react-router";
import { useEngineStatus } from "../engine/engineStatus";
import { EngineStatusLine } from "./EngineStatusLine";

function HomePage() {
  const { state } = useEngineStatus();
  return (
    <section className="page">
      <h1>時間割を、自動で組む</h1>
      <p className="lead">
        学級・教員・授業を入れると、教員や教室が重ならないように時間割を組みます。組んだ後は、コマを1つずつ入れ替えて直せます。
      </p>
      <EngineStatusLine state={state} />
    </section>
  );
}

export const Route = createLazyRoute("/")({ component: HomePage });
