import { toggleTheme, useTheme } from "./theme";

/** Names what pressing it does: "暗くする" on a light page, "明るくする" on a dark one. */
export function ThemeSwitch() {
  const theme = useTheme();
  return (
    <button type="button" className="button" onClick={toggleTheme}>
      {theme === "dark" ? "明るくする" : "暗くする"}
    </button>
  );
}
