#pragma once

#include "support/file.hpp"

namespace corvela::updater {

/// Inside a work folder: the old bundle while the new one moves in, where the volume cannot swap the two at once.
inline constexpr std::string_view SET_ASIDE = "old";

/// A new private folder of an update, removed with all that it holds.
class WorkFolder {
public:
    /// First removes what an update that was killed has left there, but for a folder that holds a bundle set aside,
    /// which may be the only copy of the application. Another user's folders are private, so one that is in use stays.
    static Result<WorkFolder> inside(const Path& parent);

    WorkFolder(WorkFolder&& other) noexcept : path_{std::exchange(other.path_, {})} {}
    WorkFolder& operator=(WorkFolder&&) = delete;
    ~WorkFolder();

    const Path& path() const { return path_; }
    /// Leaves the folder where it is, for what it holds.
    void keep() { path_.clear(); }

private:
    explicit WorkFolder(Path path) : path_{std::move(path)} {}

    Path path_;
};

/// A name for a new work folder in `parent`, which nobody else will pick.
Path new_work_path(const Path& parent);

}  // namespace corvela::updater
