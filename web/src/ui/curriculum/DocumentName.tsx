// The document name in the editor's head: a button that turns into a text field. Enter or
// leaving the field renames (trimmed, when not empty and different); Escape keeps the name.

import { useRef, useState } from "react";

export function DocumentName({ name, onRename }: { name: string; onRename(name: string): void }) {
  const [typed, setTyped] = useState<string | null>(null);
  const button = useRef<HTMLButtonElement>(null);
  const finish = (save: boolean) => {
    const text = typed?.trim() ?? "";
    setTyped(null);
    if (save && text !== "" && text !== name) onRename(text);
  };
  if (typed === null) {
    return (
      <h1 className="document-title">
        <button ref={button} type="button" className="name-button" title="書類名を変更" onClick={() => setTyped(name)}>
          {name}
        </button>
      </h1>
    );
  }
  return (
    <h1 className="document-title">
      <input
        className="name-field"
        aria-label="書類名"
        value={typed}
        autoFocus
        onFocus={(event) => event.currentTarget.select()}
        onChange={(event) => setTyped(event.currentTarget.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          if (event.nativeEvent.isComposing) return;
          if (event.key === "Enter" || event.key === "Escape") {
            event.preventDefault();
            finish(event.key === "Enter");
            requestAnimationFrame(() => button.current?.focus());
          }
        }}
      />
    </h1>
  );
}
