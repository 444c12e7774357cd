#pragma once
// The application's one window: a web view showing the embedded pages.

#include <string>
#include <gtk/gtk.h>

// Builds and shows the window labelled "main". On failure returns nullptr
// and sets `error`.
GtkWindow* open_main_window(GtkApplication* app, std::string& error);
