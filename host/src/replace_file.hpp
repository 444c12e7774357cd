#pragma once
// Writing a whole file so that a failure midway (a full disk, a size limit,
// a crash) leaves the file as it was.

#include <cstdint>
#include <span>
#include <string>

// Writes `bytes` to a new file beside `path`, flushes it to the disk and
// renames it over `path`, so the file holds either its old or all of its new
// contents. An existing file is refused as writing in place would refuse it
// (read-only), keeps its permissions, and is replaced through a symbolic link
// rather than the link itself. Returns the system's error text, or an empty
// text on success; a failed write leaves no temporary file behind.
std::string replace_file(const std::string& path, std::span<const std::uint8_t> bytes);
