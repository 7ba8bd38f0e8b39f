#include "shell/updater/staged_archive.hpp"

#include <sys/stat.h>

namespace corvela::updater {
namespace {

constexpr std::string_view ARCHIVE_NAME = "update.tar.gz";

}  // namespace

StagedArchive::StagedArchive(WorkFolder folder, Path path, File file)
    : folder_{std::move(folder)}, path_{std::move(path)}, file_{std::move(file)} {}

Result<StagedArchive> StagedArchive::create(const Path& parent) {
    WorkFolder folder = TRY(WorkFolder::inside(parent));
    Path path = folder.path() / ARCHIVE_NAME;
    File file = TRY(File::create_new(path, S_IRUSR | S_IWUSR));
    return StagedArchive{std::move(folder), std::move(path), std::move(file)};
}

Result<> StagedArchive::append(std::string_view piece, std::uint64_t limit, std::string_view when_too_large) {
    if (piece.size() > limit - size_) return fail(when_too_large);
    size_ += piece.size();
    blake2b_hasher_.update(piece);
    sha256_hasher_.update(piece);
    return file_.write(piece);
}

void StagedArchive::finish() {
    file_.close();
    blake2b_ = blake2b_hasher_.finish();
    sha256_ = sha256_hasher_.finish_hex();
}

Result<std::string> StagedArchive::read_back() {
    std::string bytes = TRY(read_file(path_, size_));
    sha256_ = hex_digest(DigestKind::Sha256, bytes);
    return bytes;
}

}  // namespace corvela::updater
