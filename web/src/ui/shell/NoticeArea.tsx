/** The polite status area at the bottom of the window; always present so that new texts are announced. */
export function NoticeArea({ text, onDismiss }: { text: string | null; onDismiss(): void }) {
  return (
    <div role="status" aria-live="polite" className="notice-area no-print">
      {text !== null && (
        <div className="notice">
          <span>{text}</span>
          <button type="button" className="button button-small" aria-label="知らせを閉じる" onClick={onDismiss}>
            閉じる
          </button>
        </div>
      )}
    </div>
  );
}
