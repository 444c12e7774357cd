// Subject records made on the curriculum screen: from rows pasted from a spreadsheet,
// from the small form and from the preset lists. New subjects use no special room.

import { newId, type Subject } from "../../model";
import { pastePreview, type PastePreview } from "./pastedRows";
import { leadingShortName, presetsNotAdded, type PresetCategory } from "./subjectPresets";

/** The subject area of a new subject when none is given. */
export const DEFAULT_CATEGORY = "教科";

export interface SubjectRow {
  readonly category: string;
  readonly name: string;
  readonly shortName: string;
}

export function subjectFrom(row: SubjectRow): Subject {
  return { id: newId("subject"), ...row, requiresSpecialRoom: false };
}

/**
 * One pasted line split at tabs: "category, name, short name", "category, name" or
 * "name". A blank category is 教科, a blank short name the first four characters of the
 * name; a line without a name gives nothing.
 */
function subjectRow(line: string): SubjectRow | null {
  // Trailing tabs are kept: they are empty cells, and a row whose name cell is empty is dropped.
  const cells = line.replace(/[^\S\t]+$/, "").split("\t");
  const [category, name, shortName] = cells.length === 1 ? ["", cells[0]!, ""] : [cells[0]!, cells[1]!, cells[2] ?? ""];
  const trimmedName = name.trim();
  if (trimmedName === "") return null;
  return {
    category: category.trim() || DEFAULT_CATEGORY,
    name: trimmedName,
    shortName: shortName.trim() || leadingShortName(trimmedName),
  };
}

/** The rows of a paste; a row whose name an existing subject has is a duplicate. */
export function pastedSubjects(text: string, subjects: readonly Subject[]): PastePreview<SubjectRow> {
  return pastePreview(
    text,
    subjectRow,
    subjects.map((subject) => subject.name),
    "科目名",
  );
}

/** The small form's entries; `newCategory` counts only when a new category is being typed. */
export interface SubjectForm {
  readonly category: string;
  readonly newCategory: string | null;
  readonly name: string;
  readonly shortName: string;
}

/** The form can add: a name, and a category text when a new category is being typed. */
export function canAddSubject(form: SubjectForm): boolean {
  return form.name.trim() !== "" && (form.newCategory === null || form.newCategory.trim() !== "");
}

/**
 * The subject the form describes, or null when it cannot add. Its category is the new
 * category text, else the chosen one, else the first existing one, else 教科.
 */
export function subjectFromForm(form: SubjectForm, categories: readonly string[]): Subject | null {
  if (!canAddSubject(form)) return null;
  const name = form.name.trim();
  return subjectFrom({
    category: form.newCategory?.trim() || form.category || categories[0] || DEFAULT_CATEGORY,
    name,
    shortName: form.shortName.trim() || leadingShortName(name),
  });
}

/** The subjects a preset button adds: those of its category whose names are not used yet. */
export function presetSubjects(category: PresetCategory, subjects: readonly Subject[]): Subject[] {
  return presetsNotAdded(category, subjects).map((preset) => subjectFrom({ category: category.category, ...preset }));
}
