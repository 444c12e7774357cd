import { Link, Outlet } from "@tanstack/react-router";

/** The frame every page shares: the navigation bar and the main region. */
export function Shell() {
  return (
    <>
      <nav className="nav" aria-label="Solneaアプリ">
        <Link to="/" className="nav-title">
          教務 Solneaアプリ
        </Link>
      </nav>
      <main className="main">
        <Outlet />
      </main>
    </>
  );
}
