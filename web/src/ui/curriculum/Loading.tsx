/** What the document pages show until the stored documents are read. */
export function Loading() {
  return (
    <p role="status" className="loading">
      読み込み中…
    </p>
  );
}
