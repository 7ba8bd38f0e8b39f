/*
 * Claims a data root for one process through a lock on a file inside it, without waiting for a
 * holder.
 */
#include "installer/jobs/runtime_lock.hpp"

#include <fcntl.h>

#include "installer/files/safe_join.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {

Result<File> lock_runtime(const Path& root) {
    // Runs before the folders are created, so a linked root is refused untouched.
    const Path path = TRY(safe_join(root, ".runtime.lock"));
    TRY(create_folders(root));
    // A file left from an earlier run is reused: the lock counts, not the file's existence.
    File file = TRY(File::open(path, O_RDWR | O_CREAT, 0600));
    if (!file.try_lock()) return fail("Herní prostředí právě používá jiný proces");
    return file;
}

}  // namespace corvela::installer
