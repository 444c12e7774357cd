// Applies the colour theme before the first paint, so that a dark page never flashes
// light. A classic script of our own origin: the host's content security policy allows
// no inline script. src/ui/shell/theme.ts switches the theme later.
(function () {
  var theme = null;
  try {
    theme = window.localStorage.getItem("theme");
  } catch (error) {
    // Storage that cannot be read leaves the system preference in charge.
  }
  if (theme !== "dark" && theme !== "light") {
    theme = window.matchMedia && window.matchMedia("(prefers-color-scheme: dark)").matches ? "dark" : "light";
  }
  document.documentElement.dataset.theme = theme;
})();
