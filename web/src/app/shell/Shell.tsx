// The document frame: the application state, the app actions, and inside them the
// navigation bar, the save-error banner and the current page. The dialogs and the notice
// area sit beside that frame, which is inert while a dialog is open.

import { Outlet, useNavigate } from "@tanstack/react-router";
import { useEffect, useMemo, useState } from "react";
import { ImportDialog } from "../exchangeFile/ImportDialog";
import { SaveErrorBanner } from "../persistence/SaveErrorBanner";
import { hasData } from "../progress/dataPresent";
import { AppStateProvider } from "../state/AppStateProvider";
import type { AppStore } from "../state/appStore";
import { appStore, startApplication } from "../startup";
import { AppActionsProvider, type AppActions } from "./appActions";
import { ConfirmDialog } from "./ConfirmDialog";
import { focusMainSoon, MAIN_ID } from "./focusMain";
import { NavBar } from "./NavBar";
import { NoticeArea } from "./NoticeArea";
import { loadSample, resetAll } from "./storeCommands";
import { useConfirmation } from "./useConfirmation";
import { useNotice } from "./useNotice";

export function Shell() {
  useEffect(startApplication, []);
  return (
    <AppStateProvider store={appStore}>
      <ShellFrame store={appStore} />
    </AppStateProvider>
  );
}

export function ShellFrame({ store }: { store: AppStore }) {
  const navigate = useNavigate();
  const confirmation = useConfirmation();
  const notice = useNotice();
  const [importOpen, setImportOpen] = useState(false);

  const actions = useMemo((): AppActions => {
    const context = {
      confirm: confirmation.confirm,
      notify: notice.notify,
      hasData: () => hasData(store.getState()),
      loadSampleData: () => store.dispatch({ type: "loadSampleData" }),
      reset: () => store.dispatch({ type: "reset" }),
      goHome: () => void navigate({ to: "/" }),
      focusMain: focusMainSoon,
    };
    return {
      confirm: confirmation.confirm,
      notify: notice.notify,
      openImport: () => setImportOpen(true),
      loadSample: () => loadSample(context),
      resetAll: () => resetAll(context),
    };
  }, [confirmation.confirm, notice.notify, navigate, store]);

  const dialogOpen = confirmation.request !== null || importOpen;
  return (
    <AppActionsProvider value={actions}>
      <div className="app-frame" inert={dialogOpen}>
        <NavBar />
        <SaveErrorBanner />
        <main id={MAIN_ID} className="main">
          <Outlet />
        </main>
      </div>
      {importOpen && (
        <ImportDialog
          onClose={() => setImportOpen(false)}
          onImported={(summary) => {
            notice.notify(`「${summary.schoolName}」を読み込みました（配置済み ${summary.placedLessons} コマ）。`);
            focusMainSoon();
          }}
        />
      )}
      {confirmation.request !== null && <ConfirmDialog request={confirmation.request} onAnswer={confirmation.answer} />}
      <NoticeArea text={notice.text} onDismiss={notice.dismiss} />
    </AppActionsProvider>
  );
}
