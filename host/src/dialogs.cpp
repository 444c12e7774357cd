/*
 * Shows GTK dialogs without blocking: each function moves the caller's callback to the heap,
 * passes it to the "response" signal as user data and returns. The response handler disposes of
 * the dialog, runs the callback and frees it. In test mode no save dialog is created and test mode
 * supplies the answer, while the error box is still shown and then closed from code.
 */
#include "dialogs.hpp"

#include "test_mode.hpp"

namespace {

void on_save_response(GtkNativeDialog* dialog, int response, gpointer data) {
  auto* done = static_cast<std::function<void(GFile*)>*>(data);
  // Any response but ACCEPT gives nullptr. The reference is dropped when this handler returns, so
  // a callback that keeps the location must take its own.
  g_autoptr(GFile) file =
      response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)) : nullptr;
  (*done)(file);
  delete done;
  g_object_unref(dialog);
}

void on_error_box_response(GtkDialog* dialog, int, gpointer data) {
  auto* done = static_cast<std::function<void()>*>(data);
  gtk_widget_destroy(GTK_WIDGET(dialog));
  (*done)();
  delete done;
}

}  // namespace

void ask_save_location(GtkWindow* parent, const std::string& name, std::function<void(GFile*)> done) {
  if constexpr (test_mode::built_in) {
    if (test_mode::enabled()) return test_mode::answer_save_dialog(name, std::move(done));
  }
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(nullptr, parent, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), name.c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(on_save_response), new std::function(std::move(done)));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

void show_error_box(GtkWindow* parent, const std::string& title, const std::string& text,
                    std::function<void()> done) {
  // The text goes through "%s" so that a percent sign in it is not read as a format directive.
  GtkWidget* dialog = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", text.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(on_error_box_response), new std::function(std::move(done)));
  gtk_widget_show(dialog);
  if constexpr (test_mode::built_in) {
    if (test_mode::enabled()) test_mode::close_message_box(GTK_DIALOG(dialog));
  }
}
