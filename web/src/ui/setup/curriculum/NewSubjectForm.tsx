// "+ 科目を追加": one subject into the palette (not into the program). The category is
// chosen among the existing ones or typed anew.

import { useRef, useState } from "react";
import { categoryGroups } from "../../../app/curriculum/categories";
import { canAddSubject, subjectFromForm } from "../../../app/setup/newSubjects";
import type { Subject } from "../../../model";

/** The choice that asks for a new category's name. */
const NEW_CATEGORY = "\u0000new";

export function NewSubjectForm({ subjects, onAdd }: { subjects: readonly Subject[]; onAdd(subject: Subject): void }) {
  const categories = categoryGroups(subjects).map((group) => group.category);
  const [choice, setChoice] = useState("");
  const [newCategory, setNewCategory] = useState("");
  const [name, setName] = useState("");
  const [shortName, setShortName] = useState("");
  const nameField = useRef<HTMLInputElement>(null);
  // A category that is gone (or none chosen yet) shows the first one.
  const category = choice === NEW_CATEGORY || categories.includes(choice) ? choice : (categories[0] ?? "");
  const typingCategory = category === NEW_CATEGORY || categories.length === 0;
  const form = { category: typingCategory ? "" : category, newCategory: typingCategory ? newCategory : null, name, shortName };

  return (
    <form
      className="palette-form"
      aria-labelledby="palette-form-title"
      onSubmit={(event) => {
        event.preventDefault();
        const subject = subjectFromForm(form, categories);
        if (subject === null) return;
        onAdd(subject);
        setChoice(subject.category);
        setNewCategory("");
        setName("");
        setShortName("");
        nameField.current?.focus();
      }}
    >
      <h3 id="palette-form-title">+ 科目を追加</h3>
      {categories.length > 0 && (
        <select aria-label="教科" value={category} onChange={(event) => setChoice(event.target.value)}>
          {categories.map((entry) => (
            <option key={entry} value={entry}>
              {entry}
            </option>
          ))}
          <option value={NEW_CATEGORY}>新しい教科名を入力</option>
        </select>
      )}
      {typingCategory && (
        <input
          type="text"
          aria-label="新しい教科名"
          placeholder="新しい教科名（例：総合実践）"
          value={newCategory}
          onChange={(event) => setNewCategory(event.target.value)}
        />
      )}
      <input
        ref={nameField}
        type="text"
        aria-label="科目名"
        placeholder="科目名（例：現代の国語）"
        value={name}
        onChange={(event) => setName(event.target.value)}
      />
      <input
        type="text"
        aria-label="短縮名"
        placeholder="短縮名（例：国語）"
        value={shortName}
        onChange={(event) => setShortName(event.target.value)}
      />
      <button type="submit" className="button button-small button-primary" disabled={!canAddSubject(form)}>
        追加
      </button>
    </form>
  );
}
