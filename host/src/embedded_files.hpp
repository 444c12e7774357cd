#pragma once
// The user interface's files, compiled into the program, served from memory
// on the application's own URI scheme under the content security policy.

#include <webkit2/webkit2.h>

inline constexpr const char* kStartUri = "solnea://app/";

bool is_app_uri(const char* uri);

// False when the embedded files lack the page the window shows.
bool embedded_files_have_index();

void serve_embedded_files(WebKitWebContext* context);
