// What the C library of macOS has beyond that of Linux. Included ahead of every source.
#pragma once

#include <spawn.h>
#include <sys/stat.h>

extern const int F_FULLFSYNC, F_BARRIERFSYNC, POSIX_SPAWN_CLOEXEC_DEFAULT, POSIX_SPAWN_SETEXEC;
extern const unsigned RENAME_SWAP;

int posix_spawn_file_actions_addinherit_np(posix_spawn_file_actions_t*, int);
int pthread_setname_np(const char*);
int renamex_np(const char*, const char*, unsigned);

#define st_atimespec st_atim
#define st_birthtimespec st_ctim
#define st_mtimespec st_mtim
