#pragma once

#include <spawn.h>

/// The system calls that POSIX lacks and each host spells differently, defined in platform/<host>/host_calls.
/// Each reports failure as the call that it stands for does.
namespace corvela::host {

/// Flushes a file so that its bytes reach the disk before anything that is written after them: enough for a rename that
/// follows. Cheap beside `full_sync`. -1 and `errno` on failure.
int ordered_sync(int descriptor);

/// Flushes a file, and every write that was ordered before it, all the way to the medium. -1 and `errno` on failure.
int full_sync(int descriptor);

/// Opens a pipe whose two ends close on exec. -1 and `errno` on failure.
int open_pipe(int* ends);

/// Swaps two entries of one volume in a single step. -1 and `errno` on failure.
int exchange(const char* first, const char* second);

/// Makes a child inherit only the descriptors 0 to 2, once those have been arranged. An error number on failure.
int close_other_descriptors(posix_spawn_file_actions_t* actions, posix_spawnattr_t* attributes);

char* const* environment();

void name_this_thread(const char* name);

}  // namespace corvela::host
