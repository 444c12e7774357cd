// solnea: the desktop program. Opens the application's window and runs until
// it is closed.

#include <cstdio>
#include <string>
#include <gtk/gtk.h>

#include "app_window.hpp"
#include "embedded_files.hpp"
#include "test_mode.hpp"

namespace {

constexpr const char* kApplicationId = "jp.solnea.Solnea";

int report_start_failure(const std::string& error) {
  std::fprintf(stderr, "アプリを起動できませんでした: %s\n", error.c_str());
  return 1;
}

// A second start shows the window that is already open.
void on_activate(GtkApplication* app, gpointer start_error) {
  if (GtkWindow* window = gtk_application_get_active_window(app)) return gtk_window_present(window);
  if (!open_main_window(app, *static_cast<std::string*>(start_error))) g_application_quit(G_APPLICATION(app));
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return report_start_failure("画面（ディスプレイ）に接続できませんでした");
  if (!embedded_files_have_index()) return report_start_failure("埋め込まれたファイルに index.html がありません");

  // Tests run beside the user's own copy without handing over to it.
  auto flags = G_APPLICATION_DEFAULT_FLAGS;
  if constexpr (test_mode::built_in) {
    if (test_mode::enabled()) flags = G_APPLICATION_NON_UNIQUE;
  }
  g_autoptr(GtkApplication) app = gtk_application_new(kApplicationId, flags);
  std::string start_error;
  g_signal_connect(app, "activate", G_CALLBACK(on_activate), &start_error);
  g_autoptr(GError) error = nullptr;
  if (!g_application_register(G_APPLICATION(app), nullptr, &error)) return report_start_failure(error->message);

  const int status = g_application_run(G_APPLICATION(app), argc, argv);
  if (!start_error.empty()) return report_start_failure(start_error);
  if constexpr (test_mode::built_in) return test_mode::exit_status(status);
  return status;
}
