/*
 * Lets a script take the user's place. attach reads the script and connects the handlers, the
 * first finished load runs it, and its messages arrive in on_message until "done" stores the
 * failure count and quits the application; exit_status then turns that count into the process
 * status. The script text and the count are globals, so a process runs one script. The dialog
 * functions answer from environment variables, and the save dialog and message box do so from an
 * idle callback, after the caller has returned.
 */
#include "test_mode.hpp"

#include <cstdio>
#include <gtk/gtkunixprint.h>

#include "command_channel.hpp"

namespace test_mode {
namespace {

// A run that ends without a "done" message keeps this value, which exit_status reports as a
// failure.
constexpr int kNotFinished = -1;
int failures = kNotFinished;  // set by the script's "done" message
std::string script;

void print_line(const std::string& line) {
  std::printf("%s\n", line.c_str());
  // Output to a pipe is normally held in a buffer; flushing makes each line visible at once.
  std::fflush(stdout);
}

// Each newline becomes a backslash and an "n", so a message box takes one line of output. The
// search resumes at the replacement, which holds no newline, so the loop ends.
std::string one_line(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
    text.replace(at, 1, "\\n");
  return text;
}

// A missing property is undefined in JavaScript and comes back as the text "undefined", not as an
// empty one.
std::string member(JSCValue* message, const char* name) {
  g_autoptr(JSCValue) value = jsc_value_object_get_property(message, name);
  g_autofree char* text = jsc_value_to_string(value);
  return text;
}

int number(JSCValue* message, const char* name) {  // -1 when missing
  g_autoptr(JSCValue) value = jsc_value_object_get_property(message, name);
  return jsc_value_is_number(value) ? jsc_value_to_int32(value) : -1;
}

void finish(int failure_count) {
  failures = failure_count;
  g_application_quit(g_application_get_default());
}

// Takes over the reply that on_message allocated. The page gets true only if the snapshot was
// taken, a path is set and the PNG was written.
void on_snapshot(GObject* view, GAsyncResult* result, gpointer data) {
  auto* reply = static_cast<Reply*>(data);
  cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  const char* path = g_getenv("SOLNEA_TEST_SNAPSHOT");
  reply->answer(surface && path && cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS);
  if (surface) cairo_surface_destroy(surface);
  delete reply;
}

// Messages of the test script: { kind: "log", text }, { kind: "snapshot" },
// { kind: "resize", width, height } (as the user dragging the window's
// edge), { kind: "done", failures }.
gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* raw_reply,
                    gpointer view) {
  // On the heap because a snapshot completes after this handler has returned. on_snapshot deletes
  // it in that case; the other kinds delete it below.
  auto* reply = new Reply(raw_reply, jsc_value_get_context(message));
  const std::string kind = member(message, "kind");
  if (kind == "snapshot") {
    webkit_web_view_get_snapshot(WEBKIT_WEB_VIEW(view), WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                 WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr, on_snapshot, reply);
    return TRUE;
  }
  if (kind == "resize") {
    GtkWindow* window = GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view)));
    gtk_window_resize(window, number(message, "width"), number(message, "height"));
  }
  if (kind == "log") print_line(member(message, "text"));
  // Quitting takes effect on return to the main loop, so the reply below is still answered. A
  // missing count arrives as -1 and fails the run.
  if (kind == "done") finish(number(message, "failures"));
  reply->answer_nothing();
  delete reply;
  return TRUE;
}

void on_script_run(GObject* view, GAsyncResult* result, gpointer) {
  g_autoptr(GError) error = nullptr;
  g_autoptr(JSCValue) value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  // A script that throws at its top level may never send "done", so the run is ended here with one
  // failure.
  if (!value) {
    print_line(std::string("not ok - the test script did not run: ") + error->message);
    finish(1);
  }
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  // Runs the script once; otherwise a reload started by the script would run it again.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), nullptr);
  webkit_web_view_evaluate_javascript(view, script.c_str(), gssize(script.size()), nullptr, "solnea-test.js",
                                      nullptr, on_script_run, nullptr);
}

struct SaveAnswer {
  GFile* location;
  std::function<void(GFile*)> done;
};

// The callback only borrows the location, which is released after it returns. g_clear_object
// accepts the null location of a cancelled dialog.
gboolean give_save_answer(gpointer data) {
  auto* answer = static_cast<SaveAnswer*>(data);
  answer->done(answer->location);
  g_clear_object(&answer->location);
  delete answer;
  return G_SOURCE_REMOVE;
}

// GTK names its "Print to File" printer in the user's language; find it by kind.
gboolean pick_file_printer(GtkPrinter* printer, gpointer name) {
  // Returning TRUE stops the enumeration, so the first virtual printer that accepts PDF is taken.
  if (!gtk_printer_is_virtual(printer) || !gtk_printer_accepts_pdf(printer)) return FALSE;
  *static_cast<std::string*>(name) = gtk_printer_get_name(printer);
  return TRUE;
}

// The response handler destroys the dialog; the reference taken in close_message_box keeps the
// object valid until the unref.
gboolean press_ok(gpointer dialog) {
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  g_object_unref(dialog);
  return G_SOURCE_REMOVE;
}

}  // namespace

bool enabled() { return g_getenv("SOLNEA_TEST_SCRIPT") != nullptr; }

bool attach(WebKitWebView* view, std::string& error) {
  if (!enabled()) return true;
  g_autofree char* text = nullptr;
  g_autoptr(GError) read_error = nullptr;
  if (!g_file_get_contents(g_getenv("SOLNEA_TEST_SCRIPT"), &text, nullptr, &read_error)) {
    error = read_error->message;
    return false;
  }
  // The script's value (often a promise) is of no interest and may not be
  // transferable; end it with a plain one.
  script = std::string(text) + "\n;undefined;\n";
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "solneaTest", nullptr);
  g_signal_connect(manager, "script-message-with-reply-received::solneaTest", G_CALLBACK(on_message), view);
  // Must be connected before the page finishes loading, or the script would not start on that
  // load.
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  return true;
}

void answer_save_dialog(const std::string& name, std::function<void(GFile*)> done) {
  print_line("save dialog: proposed name " + name);
  const char* folder = g_getenv("SOLNEA_TEST_SAVE_FOLDER");
  GFile* location = nullptr;
  // An unset and an empty variable both leave the location null, which means cancelled. With
  // "/tmp/out" and the name "a.json" the location is /tmp/out/a.json.
  if (folder && *folder) {
    g_autoptr(GFile) parent = g_file_new_for_commandline_arg(folder);
    location = g_file_get_child(parent, name.c_str());
  }
  g_idle_add(give_save_answer, new SaveAnswer{location, std::move(done)});
}

bool answer_print_dialog(WebKitPrintOperation* operation) {
  const char* pdf = g_getenv("SOLNEA_TEST_PRINT_PDF");
  if (!pdf || !*pdf) return false;
  std::string printer;
  // The last argument makes the call wait until enumeration is over, so the name is filled in
  // before it is used below.
  gtk_enumerate_printers(pick_file_printer, &printer, nullptr, TRUE);
  g_autofree char* uri = g_filename_to_uri(pdf, nullptr, nullptr);
  g_autoptr(GtkPrintSettings) settings = gtk_print_settings_new();
  gtk_print_settings_set_printer(settings, printer.c_str());
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
  gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  webkit_print_operation_set_print_settings(operation, settings);
  // True means only that printing was started; its outcome arrives through the signals
  // start_printing connected before this call.
  webkit_print_operation_print(operation);
  return true;
}

void close_message_box(GtkDialog* dialog) {
  GtkMessageType type{};
  g_autofree char* text = nullptr;
  g_object_get(dialog, "message-type", &type, "text", &text, nullptr);
  print_line(std::string("message box: ") + (type == GTK_MESSAGE_ERROR ? "error" : "other") + " | " +
             gtk_window_get_title(GTK_WINDOW(dialog)) + " | " + one_line(text));
  g_idle_add(press_ok, g_object_ref(dialog));
}

int exit_status(int run_status) {
  if (!enabled()) return run_status;
  // In test mode the run status is ignored: 0 failures give 0, while 3 failures or the initial -1
  // give 1.
  return failures == 0 ? 0 : 1;
}

}  // namespace test_mode
