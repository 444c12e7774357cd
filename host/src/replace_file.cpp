#include "replace_file.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <glib.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string system_error(int error) { return g_strerror(error); }

// The file a path finally names: a link is followed, a new file is the path.
std::string final_target(const std::string& path) {
  g_autofree char* resolved = realpath(path.c_str(), nullptr);
  return resolved ? std::string(resolved) : path;
}

std::string write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return system_error(errno);
    written += std::size_t(n);
  }
  return fsync(fd) == 0 ? std::string() : system_error(errno);
}

}  // namespace

std::string replace_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = final_target(path);
  // An existing file must be writable, as it was when it was written in
  // place; its mode goes to the new file.
  std::optional<mode_t> kept_mode;  // a new file gets 0666 narrowed by the umask
  const int existing = open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (existing >= 0) {
    struct stat info{};
    if (fstat(existing, &info) == 0) kept_mode = info.st_mode & 07777;
    close(existing);
  } else if (errno != ENOENT) {
    return system_error(errno);
  }

  g_autofree char* folder = g_path_get_dirname(target.c_str());
  g_autofree char* name = g_path_get_basename(target.c_str());
  g_autofree char* temporary = g_strdup_printf("%s/.%s.XXXXXX", folder, name);
  const int fd = g_mkstemp_full(temporary, O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return system_error(errno);
  std::string error;
  if (kept_mode && fchmod(fd, *kept_mode) != 0) error = system_error(errno);
  if (error.empty()) error = write_all(fd, bytes);
  if (close(fd) != 0 && error.empty()) error = system_error(errno);
  if (error.empty() && rename(temporary, target.c_str()) != 0) error = system_error(errno);
  if (!error.empty()) unlink(temporary);
  return error;
}
