#pragma once
// Test mode, only in the test build of the program (the CMake option
// SOLNEA_HOST_TEST_HOOKS, which host/tests/run uses for its own build): the
// shipped program has none of it, so no variable can inject a script into it.
// Callers test `built_in` with `if constexpr`, so that build calls nothing here.
//
// In a test build, test mode is on when SOLNEA_TEST_SCRIPT names a script file.
// It runs that script in the page once the page has loaded, prints what the
// script logs, and answers the system dialogs instead of the user:
//   SOLNEA_TEST_SAVE_FOLDER  folder (path or URI) where the save dialog
//                            accepts the proposed name; unset: Cancel
//   SOLNEA_TEST_PRINT_PDF    the print dialog prints to this PDF file;
//                            unset: Cancel
//   SOLNEA_TEST_SNAPSHOT     PNG file written when the script asks
// Message boxes are printed and closed. The commands themselves run as usual.

#include <functional>
#include <string>
#include <webkit2/webkit2.h>

namespace test_mode {

#ifdef SOLNEA_HOST_TEST_HOOKS
inline constexpr bool built_in = true;
#else
inline constexpr bool built_in = false;
#endif

bool enabled();

// Installs the script and its reporting channel; does nothing outside test
// mode. Returns false and sets `error` when the script cannot be read.
bool attach(WebKitWebView* view, std::string& error);

void answer_save_dialog(const std::string& name, std::function<void(GFile*)> done);
bool answer_print_dialog(WebKitPrintOperation* operation);  // false: cancelled
void close_message_box(GtkDialog* dialog);

// The program's exit status: in test mode, whether the script passed.
int exit_status(int run_status);

}  // namespace test_mode
