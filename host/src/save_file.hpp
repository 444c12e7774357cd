#pragma once
// The `save_file` command: decode the contents, ask where to save, write.

#include <string>

#include "command_channel.hpp"

void save_file(GtkWindow* window, const std::string& default_name, const std::string& contents_base64,
               ReplyPtr reply);
