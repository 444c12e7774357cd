import { useRef } from "react";
import type { ConfirmRequest } from "../../app/commands";
import { Modal } from "./Modal";

/** The shared confirmation: cancel on the left with the focus, confirm on the right. */
export function ConfirmDialog({ request, onAnswer }: { request: ConfirmRequest; onAnswer(yes: boolean): void }) {
  const cancel = useRef<HTMLButtonElement>(null);
  return (
    <Modal title={request.title} role="alertdialog" onCancel={() => onAnswer(false)} initialFocus={cancel}>
      {request.body.map((paragraph, index) => (
        <p key={index}>{paragraph}</p>
      ))}
      <div className="modal-buttons">
        <button ref={cancel} type="button" className="button" onClick={() => onAnswer(false)}>
          {request.cancelLabel ?? "やめる"}
        </button>
        <button
          type="button"
          className={request.danger ? "button button-danger" : "button button-primary"}
          onClick={() => onAnswer(true)}
        >
          {request.confirmLabel}
        </button>
      </div>
    </Modal>
  );
}
