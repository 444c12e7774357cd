#pragma once
// The system dialogs the commands use. Both return at once and call `done`
// when the user has answered, so the page keeps running meanwhile.

#include <functional>
#include <string>
#include <gtk/gtk.h>

// Save-file dialog proposing `name`, without title or file-type filter.
// `done` receives the chosen location, or nullptr when the user cancelled.
void ask_save_location(GtkWindow* parent, const std::string& name, std::function<void(GFile*)> done);

// Message box of the error kind; `done` runs once the user has closed it.
void show_error_box(GtkWindow* parent, const std::string& title, const std::string& text,
                    std::function<void()> done);
