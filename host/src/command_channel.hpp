#pragma once
// The command channel between the pages and the host: one script message
// handler with reply, exposed to the pages as `window.solneaHost.invoke`.

#include <memory>
#include <string>
#include <webkit2/webkit2.h>

// The pending answer to one command. Each command answers exactly once.
class Reply {
 public:
  Reply(WebKitScriptMessageReply* reply, JSCContext* context);
  ~Reply();
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;

  void answer(bool value);
  void answer_nothing();
  void fail(const std::string& text);

 private:
  void send(JSCValue* value);
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
};

// Shared because the answer travels through dialog callbacks.
using ReplyPtr = std::shared_ptr<Reply>;

// Registers the channel and the page-side interface on the window's web view.
// Returns false when WebKit refuses the handler.
bool install_command_channel(WebKitWebView* view, GtkWindow* window);
