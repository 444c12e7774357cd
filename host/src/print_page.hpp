#pragma once
// The `print_page` command: the system's print dialog for the shown page.

#include "command_channel.hpp"

void print_page(GtkWindow* window, ReplyPtr reply);
