// The curriculum documents' own state and its one reducer. Every action that changes one
// document also renews that document's `updatedAt`; an action that changes nothing gives
// back the same state.

import type { ColumnPatch } from "./columns";
import { addGradeColumn, deleteGradeColumn, updateGradeColumn } from "./columnEdits";
import { duplicateDocument } from "./duplicate";
import { normaliseDocuments } from "./normalise";
import { presetDocument, type NewDocumentRequest } from "./presets";
import { addJHRow, addRow, addSpecialRow, deleteListedRow, updateListedRow, type RowPatch } from "./rowEdits";
import type { CurriculumDocument, EditContext, JHRow, SpecialRow, SubjectRow } from "./types";

export interface CurriculumState {
  documents: CurriculumDocument[];
  /** False until the stored documents were read; the document pages wait for it. */
  hydrated: boolean;
}

export const initialCurriculumState: CurriculumState = { documents: [], hydrated: false };

interface InDocument {
  docId: string;
}
interface RowTarget extends InDocument {
  rowId: string;
}
interface NewRow extends InDocument {
  category: string;
  afterRowId?: string;
}

export type CurriculumAction =
  | { type: "hydrate"; payload: { documents: unknown } }
  | { type: "createDocument"; payload: NewDocumentRequest }
  | { type: "importDocument"; payload: CurriculumDocument }
  | { type: "replaceDocumentsByName"; payload: CurriculumDocument[] }
  | { type: "duplicateDocument"; payload: { id: string } }
  | { type: "deleteDocument"; payload: { id: string } }
  | { type: "renameDocument"; payload: { id: string; name: string } }
  | { type: "updateGradeColumn"; payload: InDocument & { columnId: string; patch: ColumnPatch } }
  | { type: "addGradeColumn"; payload: InDocument & { column?: ColumnPatch } }
  | { type: "deleteGradeColumn"; payload: InDocument & { columnId: string } }
  | { type: "addRow"; payload: NewRow }
  | { type: "updateRow"; payload: RowTarget & { patch: RowPatch<SubjectRow> } }
  | { type: "deleteRow"; payload: RowTarget }
  | { type: "addSpecialRow"; payload: InDocument }
  | { type: "updateSpecialRow"; payload: RowTarget & { patch: RowPatch<SpecialRow> } }
  | { type: "deleteSpecialRow"; payload: RowTarget }
  | { type: "addJHRow"; payload: NewRow }
  | { type: "updateJHRow"; payload: RowTarget & { patch: RowPatch<JHRow> } }
  | { type: "deleteJHRow"; payload: RowTarget }
  | { type: "reset" };

type ActionOf<Type extends CurriculumAction["type"]> = Extract<CurriculumAction, { type: Type }>;
type Handlers = {
  [Type in CurriculumAction["type"]]: (state: CurriculumState, action: ActionOf<Type>, context: EditContext) => CurriculumState;
};

export type CurriculumReducer = (state: CurriculumState, action: CurriculumAction) => CurriculumState;

/** The reducer, with the clock and the id source it uses. */
export function createCurriculumReducer(sources: { now(): string; newId(): string }): CurriculumReducer {
  return (state, action) => {
    const handle = handlers[action.type] as (state: CurriculumState, action: CurriculumAction, context: EditContext) => CurriculumState;
    return handle(state, action, { now: sources.now(), newId: sources.newId });
  };
}

const withDocuments = (state: CurriculumState, documents: CurriculumDocument[]): CurriculumState =>
  documents === state.documents ? state : { ...state, documents };

/** Applies an edit to one document and renews its time stamp; nothing changes when the edit changed nothing. */
function editDocument(
  state: CurriculumState,
  id: string,
  context: EditContext,
  edit: (document: CurriculumDocument) => CurriculumDocument,
): CurriculumState {
  let changed = false;
  const documents = state.documents.map((document) => {
    if (document.id !== id) return document;
    const edited = edit(document);
    if (edited === document) return document;
    changed = true;
    return { ...edited, updatedAt: context.now };
  });
  return changed ? { ...state, documents } : state;
}

const handlers: Handlers = {
  hydrate: (_state, { payload }, { newId }) => ({ documents: normaliseDocuments(payload.documents, newId), hydrated: true }),
  createDocument: (state, { payload }, context) => withDocuments(state, [...state.documents, presetDocument(payload, context)]),
  importDocument: (state, { payload }, { newId }) =>
    withDocuments(state, [...state.documents, ...normaliseDocuments([payload], newId)]),
  replaceDocumentsByName: (state, { payload }, { newId }) => {
    const names = new Set(payload.map((document) => document.name));
    const kept = state.documents.filter((document) => !names.has(document.name));
    return withDocuments(state, [...kept, ...normaliseDocuments(payload, newId)]);
  },
  duplicateDocument: (state, { payload }, context) => {
    const original = state.documents.find((document) => document.id === payload.id);
    return original ? withDocuments(state, [...state.documents, duplicateDocument(original, context)]) : state;
  },
  deleteDocument: (state, { payload }) => {
    const documents = state.documents.filter((document) => document.id !== payload.id);
    return documents.length === state.documents.length ? state : withDocuments(state, documents);
  },
  renameDocument: (state, { payload }, context) =>
    editDocument(state, payload.id, context, (document) => ({ ...document, name: payload.name })),
  updateGradeColumn: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => updateGradeColumn(document, payload.columnId, payload.patch)),
  addGradeColumn: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => addGradeColumn(document, payload.column ?? {}, context.newId())),
  deleteGradeColumn: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => deleteGradeColumn(document, payload.columnId)),
  addRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) =>
      addRow(document, payload.category, context.newId(), payload.afterRowId),
    ),
  updateRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => updateListedRow(document, "rows", payload.rowId, payload.patch)),
  deleteRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => deleteListedRow(document, "rows", payload.rowId)),
  addSpecialRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => addSpecialRow(document, context.newId())),
  updateSpecialRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) =>
      updateListedRow(document, "specialRows", payload.rowId, payload.patch),
    ),
  deleteSpecialRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => deleteListedRow(document, "specialRows", payload.rowId)),
  addJHRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) =>
      addJHRow(document, payload.category, context.newId(), payload.afterRowId),
    ),
  updateJHRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => updateListedRow(document, "jhRows", payload.rowId, payload.patch)),
  deleteJHRow: (state, { payload }, context) =>
    editDocument(state, payload.docId, context, (document) => deleteListedRow(document, "jhRows", payload.rowId)),
  reset: (state) => (state.documents.length === 0 ? state : withDocuments(state, [])),
};
