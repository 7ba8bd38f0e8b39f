#include "support/pending_file.hpp"

#include <tuple>

#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela {

Result<PendingFile> PendingFile::beside(const Path& target, std::string_view prefix) {
    const Path folder = target.parent_path();
    if (folder.empty()) return fail("Chybí adresář");
    TRY(create_folders(folder));
    Path temporary = folder / (std::string{prefix} + unique_stamp());
    File file = TRY(File::create_new(temporary));
    return PendingFile{std::move(file), std::move(temporary), target};
}

PendingFile::PendingFile(File file, Path temporary, Path target)
    : file_{std::move(file)}, temporary_{std::move(temporary)}, target_{std::move(target)} {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : PendingFile{std::move(other.file_), std::exchange(other.temporary_, {}), std::move(other.target_)} {}

PendingFile::~PendingFile() {
    if (!temporary_.empty()) std::ignore = remove_file(temporary_);
}

Result<> PendingFile::commit(Flush flush) {
    if (flush == Flush::BeforeRename) {
        TRY(file_.sync());
        return rename_into_place();
    }
    TRY(file_.sync_to_medium());
    TRY(rename_into_place());
    // A rename is on the medium only once the folder that holds the new name is.
    return sync_to_medium(target_.parent_path());
}

Result<> PendingFile::rename_into_place() {
    TRY(rename_path(temporary_, target_));
    temporary_.clear();
    file_.close();
    return {};
}

}  // namespace corvela
