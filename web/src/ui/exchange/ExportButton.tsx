import { useState } from "react";
import { useAppState } from "../../app/state/AppStateProvider";
import { exportExchangeFile } from "../../app/exchangeFile/exportExchange";

/** "ファイルに書き出す": waits for the stored data; reports the saved file's name. */
export function ExportButton({ onExported, className = "button" }: { onExported(fileName: string): void; className?: string }) {
  const state = useAppState();
  const [saving, setSaving] = useState(false);
  const onClick = async () => {
    setSaving(true);
    try {
      const fileName = await exportExchangeFile(state);
      if (fileName !== null) onExported(fileName);
    } finally {
      setSaving(false);
    }
  };
  return (
    <button type="button" className={className} disabled={!state.hydrated || saving} onClick={() => void onClick()}>
      ファイルに書き出す
    </button>
  );
}
