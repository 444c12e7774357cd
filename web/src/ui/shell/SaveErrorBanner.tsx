import { useAppState } from "../../app/state/AppStateProvider";

/** Shown under the navigation bar while the last local save failed. */
export function SaveErrorBanner() {
  const { saveError } = useAppState();
  if (saveError === null) return null;
  return (
    <p role="alert" className="save-error">
      エラー: {saveError}
    </p>
  );
}
