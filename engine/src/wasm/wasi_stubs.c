/* The engine module runs without a host: nothing it does needs files or a
 * console, but the C library's stdio (reached through the C++ library and
 * assertions) refers to these three system calls. Defining them here as
 * "not supported" keeps the module free of imports, so it can be instantiated
 * with an empty import object. */
#include <wasi/api.h>

__wasi_errno_t __wasi_fd_close(__wasi_fd_t fd) {
  (void)fd;
  return __WASI_ERRNO_NOSYS;
}

__wasi_errno_t __wasi_fd_seek(__wasi_fd_t fd, __wasi_filedelta_t offset, __wasi_whence_t whence,
                              __wasi_filesize_t *retptr0) {
  (void)fd;
  (void)offset;
  (void)whence;
  (void)retptr0;
  return __WASI_ERRNO_NOSYS;
}

__wasi_errno_t __wasi_fd_write(__wasi_fd_t fd, const __wasi_ciovec_t *iovs, size_t iovs_len,
                               __wasi_size_t *retptr0) {
  (void)fd;
  (void)iovs;
  (void)iovs_len;
  (void)retptr0;
  return __WASI_ERRNO_NOSYS;
}
