// The curriculum documents for the screens. The application's container is used unless a
// test hands in its own.

import { createContext, useContext, useSyncExternalStore } from "react";
import { curriculumDocuments, type CurriculumContainer } from "./documentsContainer";
import type { CurriculumAction, CurriculumState } from "./documentsReducer";

const CurriculumContext = createContext<CurriculumContainer | null>(null);

export const CurriculumProvider = CurriculumContext.Provider;

function useContainer(): CurriculumContainer {
  return useContext(CurriculumContext) ?? curriculumDocuments();
}

export function useCurriculum(): CurriculumState {
  const container = useContainer();
  return useSyncExternalStore(container.subscribe, container.getState);
}

export function useCurriculumDispatch(): (action: CurriculumAction) => void {
  return useContainer().dispatch;
}
