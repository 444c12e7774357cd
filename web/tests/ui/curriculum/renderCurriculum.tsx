// A curriculum page inside the shell, with documents of its own, so tests read what the
// page dispatched.

import type { ComponentType } from "react";
import { createCurriculumContainer } from "../../../src/app/curriculum/documentsContainer";
import { createCurriculumReducer } from "../../../src/app/curriculum/documentsReducer";
import type { CurriculumDocument } from "../../../src/app/curriculum/types";
import { CurriculumProvider } from "../../../src/app/curriculum/useCurriculum";
import { renderShell } from "../../helpers/renderShell";
import { NOW, sequentialIds } from "../../app/curriculum/documents";

const CURRICULUM_PATHS = ["/curriculum/", "/curriculum/new", "/curriculum/$id", "/setup/curriculum"];

/** `documents` undefined: the documents are still being read. */
export async function renderCurriculum(path: string, pattern: string, Page: ComponentType, documents?: CurriculumDocument[]) {
  const container = createCurriculumContainer(createCurriculumReducer({ now: () => NOW, newId: sequentialIds("new") }));
  if (documents) container.dispatch({ type: "hydrate", payload: { documents } });
  const page = (Shown: ComponentType) => () => (
    <CurriculumProvider value={container}>
      <Shown />
    </CurriculumProvider>
  );
  const others = Object.fromEntries(CURRICULUM_PATHS.map((other) => [other, () => <p>page {other}</p>]));
  const shell = await renderShell({ path, pages: { ...others, [pattern]: page(Page) } });
  return { ...shell, documents: () => container.getState().documents };
}
