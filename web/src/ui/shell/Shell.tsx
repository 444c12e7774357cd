// The document frame: the application state, the shell's commands, and inside them the
// navigation bar, the save-error banner and the current page. The dialogs and the notice
// area sit beside that frame, which is inert while a dialog is open.

import { Outlet, useNavigate } from "@tanstack/react-router";
import { useEffect, useMemo, useState } from "react";
import { ImportDialog } from "../exchange/ImportDialog";
import { SaveErrorBanner } from "./SaveErrorBanner";
import { hasData } from "../../app/progress/setupSteps";
import { AppStateProvider } from "../../app/state/AppStateProvider";
import type { StateContainer } from "../../app/state/stateContainer";
import { stateContainer, startApplication } from "../../app/startup";
import { CommandsProvider, loadSample, resetAll, type Commands } from "../../app/commands";
import { ConfirmDialog } from "./ConfirmDialog";
import { focusMainSoon, MAIN_ID } from "./focusMain";
import { NavBar } from "./NavBar";
import { NoticeArea } from "./NoticeArea";
import { useConfirmation } from "./useConfirmation";
import { useNotice } from "./useNotice";

export function Shell() {
  useEffect(startApplication, []);
  return (
    <AppStateProvider container={stateContainer}>
      <ShellFrame container={stateContainer} />
    </AppStateProvider>
  );
}

export function ShellFrame({ container }: { container: StateContainer }) {
  const navigate = useNavigate();
  const confirmation = useConfirmation();
  const notice = useNotice();
  const [importOpen, setImportOpen] = useState(false);

  const commands = useMemo((): Commands => {
    const context = {
      confirm: confirmation.confirm,
      notify: notice.notify,
      hasData: () => hasData(container.getState()),
      loadSampleData: () => container.dispatch({ type: "loadSampleData" }),
      reset: () => container.dispatch({ type: "reset" }),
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
  }, [confirmation.confirm, notice.notify, navigate, container]);

  const dialogOpen = confirmation.request !== null || importOpen;
  return (
    <CommandsProvider value={commands}>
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
    </CommandsProvider>
  );
}
