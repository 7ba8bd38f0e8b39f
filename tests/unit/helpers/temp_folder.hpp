#pragma once

#include <tuple>

#include "helpers/matchers.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela {

/// A real, empty folder that lasts for one test.
class TempFolder {
public:
    TempFolder() { must(create_folder(path_)); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::ignore = remove_tree(path_); }

    const Path& path() const { return path_; }
    Path operator/(const Path& rel) const { return path_ / rel; }

    /// Writes a file, with the folders on its way.
    Path write(const Path& rel, std::string_view bytes) const {
        Path file = path_ / rel;
        must(create_folders(file.parent_path()));
        must(write_file(file, bytes));
        return file;
    }

    std::string read(const Path& rel) const { return must(read_file(path_ / rel)); }

private:
    Path path_ = must(canonical_path(std::filesystem::temp_directory_path())) / ("corvela-test-" + unique_stamp());
};

}  // namespace corvela
