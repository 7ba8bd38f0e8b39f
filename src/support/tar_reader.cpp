#include "support/tar_reader.hpp"

#include <archive_entry.h>

#include <array>
#include <new>

#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela {
namespace {

std::string or_empty(const char* text) {
    return text != nullptr ? text : "";
}

EntryKind kind_of(archive_entry* entry) {
    if (archive_entry_hardlink(entry) != nullptr) return EntryKind::Other;
    switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
            return EntryKind::File;
        case AE_IFDIR:
            return EntryKind::Folder;
        case AE_IFLNK:
            return EntryKind::Link;
        default:
            return EntryKind::Other;
    }
}

}  // namespace

TarReader::TarReader() : archive_{archive_read_new()} {
    if (!archive_) throw std::bad_alloc{};
    archive_read_support_filter_gzip(archive_.get());
    archive_read_support_format_tar(archive_.get());
}

Result<TarReader> TarReader::over(const File& file) {
    TarReader reader;
    TRY(reader.check_opened(archive_read_open_fd(reader.archive_.get(), file.descriptor(), PIECE_SIZE)));
    return reader;
}

Result<TarReader> TarReader::over(std::string_view bytes) {
    TarReader reader;
    TRY(reader.check_opened(archive_read_open_memory(reader.archive_.get(), bytes.data(), bytes.size())));
    return reader;
}

Result<std::optional<TarEntry>> TarReader::next() {
    archive_entry* entry = nullptr;
    const int code = archive_read_next_header(archive_.get(), &entry);
    if (code == ARCHIVE_EOF) return std::nullopt;
    // The library warns about a name that the locale cannot show, and keeps its bytes.
    if (code != ARCHIVE_OK && code != ARCHIVE_WARN) return failure();
    return TarEntry{
        .path = or_empty(archive_entry_pathname(entry)),
        .kind = kind_of(entry),
        .size = static_cast<std::uint64_t>(archive_entry_size(entry)),
        // Nobody but the owner may change what an archive installs, whatever the archive says.
        .permissions = static_cast<mode_t>(archive_entry_perm(entry) & 0755),
        .link_target = or_empty(archive_entry_symlink(entry)),
    };
}

Result<> TarReader::copy_content(const File& destination) {
    std::array<char, PIECE_SIZE> buffer;
    while (true) {
        const auto count = archive_read_data(archive_.get(), buffer.data(), buffer.size());
        if (count < 0) return failure();
        if (count == 0) return {};
        TRY(destination.write({buffer.data(), static_cast<std::size_t>(count)}));
    }
}

Result<> TarReader::check_opened(int code) const {
    if (code != ARCHIVE_OK) return failure();
    if (archive_filter_code(archive_.get(), 0) != ARCHIVE_FILTER_GZIP) return fail("The archive is not gzip data");
    return {};
}

Failure TarReader::failure() const {
    const char* reason = archive_error_string(archive_.get());
    return fail(reason != nullptr ? lossy_utf8(reason) : "The archive is damaged");
}

}  // namespace corvela
