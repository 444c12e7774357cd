/*
 * Gives the page a function that sends named commands to the host and returns a promise for the
 * answer. An injected script posts the command with its arguments, on_message() picks the matching
 * function, and a shared Reply travels along until it answers or fails, which may be after the
 * handler has returned. A Reply answers at most once, and one released without an answer fails by
 * itself.
 */
#include "command_channel.hpp"

#include <optional>

#include "print_page.hpp"
#include "save_file.hpp"

namespace {

// Used to register the handler and as the detail of the signal; the member of messageHandlers that
// the script reads must have the same name.
constexpr const char* kHandlerName = "solnea";  // also named in the interface script

// Injected before any page script, in the top frame only. The message
// handler's promise already carries the reply; failures arrive as a text,
// which the interface turns into an Error carrying that text.
constexpr const char* kInterfaceScript = R"JS(
(() => {
  const channel = window.webkit.messageHandlers.solnea;
  const invoke = (command, args = {}) =>
    channel.postMessage({ command, args }).catch((failure) => {
      throw new Error(failure instanceof Error ? failure.message : String(failure));
    });
  Object.defineProperty(window, 'solneaHost', { value: Object.freeze({ invoke }), enumerable: true });
})();
)JS";

// Nothing when the object lacks the member or the member is not a string.
std::optional<std::string> string_member(JSCValue* object, const char* name) {
  if (!jsc_value_is_object(object)) return std::nullopt;
  g_autoptr(JSCValue) member = jsc_value_object_get_property(object, name);
  if (!jsc_value_is_string(member)) return std::nullopt;
  g_autofree char* text = jsc_value_to_string(member);
  return text;
}

std::string not_a_string(const char* name) {
  return std::string("save_file の引数 ") + name + " が文字列ではありません";
}

// Both arguments are checked before saving begins; a missing one and one of the wrong type give
// the same message.
void run_save_file(JSCValue* args, GtkWindow* window, ReplyPtr reply) {
  const std::optional<std::string> name = string_member(args, "defaultName");
  if (!name) return reply->fail(not_a_string("defaultName"));
  const std::optional<std::string> contents = string_member(args, "contentsBase64");
  if (!contents) return reply->fail(not_a_string("contentsBase64"));
  save_file(window, *name, *contents, std::move(reply));
}

gboolean on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* raw_reply,
                    gpointer window) {
  auto reply = std::make_shared<Reply>(raw_reply, jsc_value_get_context(message));
  // A message without a command name gives the empty string and so ends in the unknown-command
  // reply.
  const std::string command = string_member(message, "command").value_or("");
  // A message that is not an object gets undefined as its arguments, in which string_member()
  // finds nothing.
  g_autoptr(JSCValue) args = jsc_value_is_object(message)
                                 ? jsc_value_object_get_property(message, "args")
                                 : jsc_value_new_undefined(jsc_value_get_context(message));
  if (command == "save_file")
    run_save_file(args, GTK_WINDOW(window), std::move(reply));
  else if (command == "print_page")
    print_page(GTK_WINDOW(window), std::move(reply));
  else
    reply->fail("知らないコマンドです: " + command);
  // TRUE tells WebKit that the reply is being handled, now or later.
  return TRUE;
}

}  // namespace

Reply::Reply(WebKitScriptMessageReply* reply, JSCContext* context)
    : reply_(webkit_script_message_reply_ref(reply)), context_(JSC_CONTEXT(g_object_ref(context))) {}

Reply::~Reply() {
  // A command dropped without an answer must not leave the page waiting forever.
  if (reply_) fail("コマンドが答えずに終わりました");
  g_object_unref(context_);
}

void Reply::answer(bool value) { send(jsc_value_new_boolean(context_, value)); }

void Reply::answer_nothing() { send(jsc_value_new_null(context_)); }

// Takes over the caller's reference to value and releases it even when an answer was given before.
// Clearing reply_ turns later answers, and the failure in the destructor, into no-ops.
void Reply::send(JSCValue* value) {
  if (reply_) {
    webkit_script_message_reply_return_value(reply_, value);
    webkit_script_message_reply_unref(reply_);
    reply_ = nullptr;
  }
  g_object_unref(value);
}

void Reply::fail(const std::string& text) {
  if (!reply_) return;
  webkit_script_message_reply_return_error_message(reply_, text.c_str());
  webkit_script_message_reply_unref(reply_);
  reply_ = nullptr;
}

// Returns false with nothing connected or injected when the handler cannot be registered. The
// window is handed to the signal as a plain pointer, so it must live as long as messages can
// arrive.
bool install_command_channel(WebKitWebView* view, GtkWindow* window) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName, nullptr))
    return false;
  const std::string signal = std::string("script-message-with-reply-received::") + kHandlerName;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), window);
  g_autoptr(WebKitUserScript) script =
      webkit_user_script_new(kInterfaceScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  return true;
}
