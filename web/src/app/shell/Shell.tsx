import { Link, Outlet } from "@tanstack/react-router";
import { useEffect } from "react";
import { SaveErrorBanner } from "../persistence/SaveErrorBanner";
import { AppStateProvider } from "../state/AppStateProvider";
import { appStore, startApplication } from "../startup";

/** The frame every page shares: the application state, the navigation bar, the save-error banner and the main region. */
export function Shell() {
  useEffect(startApplication, []);
  return (
    <AppStateProvider store={appStore}>
      <nav className="nav" aria-label="Solneaアプリ">
        <Link to="/" className="nav-title">
          教務 Solneaアプリ
        </Link>
      </nav>
      <SaveErrorBanner />
      <main className="main">
        <Outlet />
      </main>
    </AppStateProvider>
  );
}
