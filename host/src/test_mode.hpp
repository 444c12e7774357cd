#pragma once
// Test mode, on when SOLNEA_TEST_SCRIPT names a script file. It runs that
// script in the page once the page has loaded, prints what the script logs,
// and answers the system dialogs instead of the user:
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
