#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>

#include "support/host.hpp"

namespace corvela::host {

// Both reach the medium here. The data-only flush still carries the size that a new file needs, and a trace tells
// the two apart.
int ordered_sync(int descriptor) {
    return fdatasync(descriptor);
}

int full_sync(int descriptor) {
    return fsync(descriptor);
}

int open_pipe(int* ends) {
    return pipe2(ends, O_CLOEXEC);
}

int exchange(const char* first, const char* second) {
    return renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
}

int close_other_descriptors(posix_spawn_file_actions_t* actions, posix_spawnattr_t* /*attributes*/) {
    return posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
}

char* const* environment() {
    return environ;
}

void name_this_thread(const char* name) {
    prctl(PR_SET_NAME, name);  // cuts a long name, where pthread_setname_np would refuse it
}

}  // namespace corvela::host
