#include "support/tar.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "support/file_system.hpp"
#include "support/flush_pool.hpp"
#include "support/tar_reader.hpp"
#include "support/text.hpp"

namespace corvela {
namespace {

using Steps = std::vector<std::string_view>;

/// The names and ".." of a path, without the steps that go nowhere.
Steps steps_of(std::string_view path) {
    Steps steps = split(path, '/');
    std::erase_if(steps, [](std::string_view step) { return step.empty() || step == "."; });
    return steps;
}

bool is_downward(std::string_view path) {
    const Steps steps = steps_of(path);
    return !path.starts_with('/') && std::ranges::find(steps, "..") == steps.end();
}

/// Whether a link's target, read as text, keeps within the top-level folder of the link.
bool stays_inside(const TarEntry& link) {
    if (link.link_target.starts_with('/')) return false;
    std::size_t depth = std::max<std::size_t>(steps_of(link.path).size(), 1) - 1;
    for (const std::string_view step : steps_of(link.link_target)) {
        if (step == ".." && depth < 2) return false;
        depth = step == ".." ? depth - 1 : depth + 1;
    }
    return true;
}

/// A ".." behind another link starts from wherever that link leads, so the text of the target proves nothing.
bool climbs_behind_a_link(const Path& link, std::string_view target) {
    Path position = link.parent_path();
    bool behind_link = false;
    for (const std::string_view step : steps_of(target)) {
        if (step == ".." && behind_link) return true;
        position = step == ".." ? position.parent_path() : position / step;
        behind_link = behind_link || is_link(position);
    }
    return false;
}

class Extraction {
public:
    Extraction(TarReader reader, const Path& folder, const TarRules& rules, FlushPool& flushes)
        : reader_{std::move(reader)}, folder_{folder}, rules_{rules}, flushes_{flushes} {}

    Result<> run() {
        TRY(flushes_.finish(unpack_all()));
        TRY(check_link_chains());
        for (const auto& [folder, permissions] : folder_permissions_) TRY(set_permissions(folder, permissions));
        return {};
    }

private:
    Result<> unpack_all() {
        while (const auto entry = TRY(reader_.next())) {
            TRY(screen(*entry));
            TRY(count(entry->size));
            TRY(unpack(*entry));
        }
        return {};
    }

    Result<> screen(const TarEntry& entry) const {
        if (!is_downward(entry.path)) return fail(rules_.refusals.unsafe_path);
        if (entry.kind == EntryKind::Other) return fail(rules_.refusals.unsupported_type);
        if (entry.kind != EntryKind::Link) return {};
        if (entry.link_target.empty()) return fail(rules_.refusals.missing_link_target);
        if (!stays_inside(entry)) return fail(rules_.refusals.unsafe_link);
        return {};
    }

    Result<> count(std::uint64_t size) {
        if (size > NO_LIMIT - total_size_) return fail(rules_.refusals.size_overflow);
        total_size_ += size;
        if (total_size_ > rules_.max_size) return fail(rules_.refusals.too_large);
        return {};
    }

    Result<> unpack(const TarEntry& entry) {
        const Steps steps = steps_of(entry.path);
        if (steps.empty()) return {};  // "./" is the destination itself, which is not the archive's to change
        if (entry.kind == EntryKind::Folder) {
            const Path folder = TRY(enter(steps));
            folder_permissions_[folder] = entry.permissions;
            return {};
        }
        const Path path = TRY(enter(std::span{steps}.first(steps.size() - 1))) / steps.back();
        if (TRY(inspect(path)).kind != EntryKind::Missing) TRY(remove_file(path));  // the later entry wins
        if (entry.kind == EntryKind::File) return write_content(path, entry.permissions);
        links_.emplace_back(path, entry.link_target);
        return create_link(path, entry.link_target);
    }

    /// Walks down real folders only, making those that are missing.
    Result<Path> enter(std::span<const std::string_view> steps) const {
        Path folder = folder_;
        for (const std::string_view step : steps) {
            folder /= step;
            const EntryKind kind = TRY(inspect(folder)).kind;
            if (kind == EntryKind::Link) return fail(rules_.refusals.escape);
            if (kind != EntryKind::Folder) TRY(create_folder(folder));
        }
        return folder;
    }

    Result<> write_content(const Path& path, mode_t permissions) {
        File file = TRY(File::create_new(path, 0600));
        TRY(reader_.copy_content(file));
        TRY(set_permissions(path, permissions));
        return flushes_.flush(std::move(file));
    }

    /// Only now can this be known: a link may pass through one that came later in the archive.
    Result<> check_link_chains() const {
        for (const auto& [link, target] : links_)
            if (climbs_behind_a_link(link, target)) return fail(rules_.refusals.unsafe_link);
        return {};
    }

    TarReader reader_;
    const Path& folder_;
    const TarRules& rules_;
    /// The next entry is read while the last ones are flushed.
    FlushPool& flushes_;
    std::uint64_t total_size_ = 0;
    std::vector<std::pair<Path, std::string>> links_;
    /// Applied last, and children first, because a folder may shut its owner out.
    std::map<Path, mode_t, std::greater<>> folder_permissions_;
};

}  // namespace

Result<> extract_tar_file(const Path& archive, const Path& folder, const TarRules& rules) {
    const File file = TRY(File::open(archive));
    TarReader reader = TRY(TarReader::over(file));
    FlushPool flushes = TRY(FlushPool::start());
    return Extraction{std::move(reader), folder, rules, flushes}.run();
}

Result<> extract_tar_bytes(std::string_view archive, const Path& folder, const TarRules& rules) {
    TarReader reader = TRY(TarReader::over(archive));
    FlushPool flushes = TRY(FlushPool::start());
    return Extraction{std::move(reader), folder, rules, flushes}.run();
}

}  // namespace corvela
