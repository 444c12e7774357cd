// The container of the curriculum documents, with local storage behind it. The
// application's one container reads the stored documents before anyone can dispatch to
// it, so no change can be made to a list that the stored one would then replace.

import { localStorageOrNone } from "../persistence/persistence";
import type { KeyValueStorage } from "../persistence/savedCopy";
import { createContainer, type Container } from "../state/stateContainer";
import {
  createCurriculumReducer,
  initialCurriculumState,
  type CurriculumAction,
  type CurriculumReducer,
  type CurriculumState,
} from "./documentsReducer";
import { readStoredDocuments, writeDocuments } from "./documentsStorage";

export type CurriculumContainer = Container<CurriculumState, CurriculumAction>;

export const curriculumReducer: CurriculumReducer = createCurriculumReducer({
  now: () => new Date().toISOString(),
  newId: () => crypto.randomUUID(),
});

export function createCurriculumContainer(reducer: CurriculumReducer = curriculumReducer): CurriculumContainer {
  return createContainer(reducer, initialCurriculumState);
}

/**
 * Hydrates from storage, then writes the documents after every later change (not the
 * hydrate itself: unreadable stored text stays until a change replaces it).
 */
export function connectCurriculumStorage(container: CurriculumContainer, storage: KeyValueStorage | undefined): void {
  container.dispatch({ type: "hydrate", payload: { documents: readStoredDocuments(storage) } });
  let written = container.getState().documents;
  container.subscribe(() => {
    const { documents } = container.getState();
    if (documents === written) return;
    written = documents;
    writeDocuments(storage, documents);
  });
}

let application: CurriculumContainer | undefined;

/** The application's documents, loaded from local storage on first use. */
export function curriculumDocuments(): CurriculumContainer {
  if (application === undefined) {
    application = createCurriculumContainer();
    connectCurriculumStorage(application, localStorageOrNone());
  }
  return application;
}
