/*
 * Builds the main GTK window around a web view that is limited to embedded pages and keeps its
 * storage on disk. The web context is set up first, then the view with its navigation filter, then
 * the command channel; the start page is loaded last, so that its scripts find the channel in
 * place. If a step fails, the window is destroyed without having been shown.
 */
#include "app_window.hpp"

#include <webkit2/webkit2.h>

#include "command_channel.hpp"
#include "embedded_files.hpp"
#include "test_mode.hpp"

namespace {

constexpr int kWidth = 1280, kHeight = 860;
constexpr int kMinWidth = 720, kMinHeight = 520;

// Local storage must outlive the program: the user's data lives there.
WebKitWebContext* new_web_context() {
  g_autofree char* data_dir = g_build_filename(g_get_user_data_dir(), "solnea", nullptr);
  g_autofree char* cache_dir = g_build_filename(g_get_user_cache_dir(), "solnea", nullptr);
  g_autoptr(WebKitWebsiteDataManager) data = webkit_website_data_manager_new(
      "base-data-directory", data_dir, "base-cache-directory", cache_dir, nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  serve_embedded_files(context);
  return context;
}

// Only the application's own pages (and blank frames) may be shown; links
// elsewhere go nowhere, since nothing may leave the computer.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer) {
  // FALSE leaves a decision to WebKit's default handling; TRUE means it has been settled here.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  // Requests for a new window are refused whatever their address, the application's own pages
  // included.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  // Only navigation actions are left by now, which the cast below depends on.
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (is_app_uri(uri) || g_str_has_prefix(uri, "about:")) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

WebKitWebView* new_web_view() {
  g_autoptr(WebKitWebContext) context = new_web_context();
  g_autoptr(WebKitUserContentManager) content = webkit_user_content_manager_new();
  // The context and the content manager can be given only at construction, hence g_object_new. The
  // view holds its own references once the local ones are released.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", content, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  if constexpr (test_mode::built_in) {
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, test_mode::enabled());
  }
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  return view;
}

}  // namespace

GtkWindow* open_main_window(GtkApplication* app, std::string& error) {
  GtkWindow* window = GTK_WINDOW(gtk_application_window_new(app));
  gtk_widget_set_name(GTK_WIDGET(window), "main");
  gtk_window_set_title(window, "Solnea");
  gtk_window_set_default_size(window, kWidth, kHeight);
  GdkGeometry minimum{};
  minimum.min_width = kMinWidth;
  minimum.min_height = kMinHeight;
  gtk_window_set_geometry_hints(window, nullptr, &minimum, GDK_HINT_MIN_SIZE);

  WebKitWebView* view = new_web_view();
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  bool ready = install_command_channel(view, window);
  // attach() runs only if the channel was installed; otherwise error is left as it was, and an
  // empty one gets the general text below.
  if constexpr (test_mode::built_in) ready = ready && test_mode::attach(view, error);
  if (!ready) {
    if (error.empty()) error = "ホストのコマンドを登録できませんでした";
    // Destroying the window takes the view inside it along.
    gtk_widget_destroy(GTK_WIDGET(window));
    return nullptr;
  }
  webkit_web_view_load_uri(view, kStartUri);
  gtk_widget_show_all(GTK_WIDGET(window));
  return window;
}
