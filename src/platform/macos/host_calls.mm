#include <crt_externs.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "support/host.hpp"

namespace corvela::host {

namespace {

/// A volume that refuses a flush of macOS's own gets the plain one. Volumes refuse in many ways (ENOTSUP, EOPNOTSUPP,
/// ENOTTY, EINVAL, ENOSYS from FUSE and network file systems, and others), so any answer counts as a refusal but one
/// that says that the writes themselves failed, which the plain flush might not report again.
int flush_with(int descriptor, int command) {
    if (fcntl(descriptor, command) != -1) return 0;
    if (errno == EIO || errno == ENOSPC || errno == EDQUOT) return -1;
    return fsync(descriptor);
}

}  // namespace

// The barrier keeps the drive from writing a later rename before these bytes, without emptying its cache.
int ordered_sync(int descriptor) {
    return flush_with(descriptor, F_BARRIERFSYNC);
}

int full_sync(int descriptor) {
    return flush_with(descriptor, F_FULLFSYNC);
}

// No child can inherit the ends before they are marked, since every child is started with all others closed.
int open_pipe(int* ends) {
    if (pipe(ends) == -1) return -1;
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return 0;
}

int exchange(const char* first, const char* second) {
    return renamex_np(first, second, RENAME_SWAP);
}

int close_other_descriptors(posix_spawn_file_actions_t* /*actions*/, posix_spawnattr_t* attributes) {
    short flags = 0;
    if (const int error = posix_spawnattr_getflags(attributes, &flags); error != 0) return error;
    return posix_spawnattr_setflags(attributes, static_cast<short>(flags | POSIX_SPAWN_CLOEXEC_DEFAULT));
}

char* const* environment() {
    return *_NSGetEnviron();
}

void name_this_thread(const char* name) {
    pthread_setname_np(name);
}

}  // namespace corvela::host
