#include "print_page.hpp"

#include "test_mode.hpp"

namespace {

// Lives from the dialog until the print job has been handed over or failed;
// the command answers then, so a failure reaches the page.
struct PrintJob {
  GtkWindow* window;
  WebKitPrintOperation* operation;
  ReplyPtr reply;
};

void on_failed(WebKitPrintOperation*, GError* error, gpointer data) {
  static_cast<PrintJob*>(data)->reply->fail(error->message);
}

void on_finished(WebKitPrintOperation*, gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  job->reply->answer_nothing();  // no-op after a failure
  g_object_unref(job->operation);
  delete job;
}

// The print dialog, answered by test mode in a test build; false when cancelled.
bool run_print_dialog(const PrintJob* job) {
  if constexpr (test_mode::built_in) {
    if (test_mode::enabled()) return test_mode::answer_print_dialog(job->operation);
  }
  return webkit_print_operation_run_dialog(job->operation, job->window) == WEBKIT_PRINT_OPERATION_RESPONSE_PRINT;
}

gboolean start_printing(gpointer data) {
  auto* job = static_cast<PrintJob*>(data);
  g_signal_connect(job->operation, "failed", G_CALLBACK(on_failed), job);
  g_signal_connect(job->operation, "finished", G_CALLBACK(on_finished), job);
  if (!run_print_dialog(job)) on_finished(job->operation, job);  // cancelled: no job, no "finished"
  return G_SOURCE_REMOVE;
}

}  // namespace

void print_page(GtkWindow* window, ReplyPtr reply) {
  GtkWidget* view = gtk_bin_get_child(GTK_BIN(window));
  if (!WEBKIT_IS_WEB_VIEW(view)) return reply->fail("印刷するページがありません");
  // The dialog runs its own loop; open it after the message handler has returned.
  g_idle_add(start_printing,
             new PrintJob{window, webkit_print_operation_new(WEBKIT_WEB_VIEW(view)), std::move(reply)});
}
