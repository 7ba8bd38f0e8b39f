#include "installer/jobs/progress.hpp"

#include <mutex>

#include "support/json.hpp"

namespace corvela::installer {
namespace {

/// The one record, for as long as this is held. Nothing but its fields may be touched meanwhile.
class LockedProgress {
public:
    Progress* operator->() const { return &shared().record; }
    const Progress& operator*() const { return shared().record; }

private:
    struct Shared {
        std::mutex mutex;
        Progress record;
    };

    static Shared& shared() {
        static auto* const PROGRESS = new Shared;  // never destroyed: an install may run while the process exits
        return *PROGRESS;
    }

    std::lock_guard<std::mutex> lock_{shared().mutex};
};

}  // namespace

void to_json(JsonRecord& record, const Progress& progress) {
    record = {
        {"phase", progress.phase},
        {"current", progress.current},
        {"total", progress.total},
        {"downloadedBytes", progress.downloaded_bytes},
    };
}

void phase(std::string_view label, std::uint64_t total) {
    const LockedProgress progress;
    progress->phase = label;
    progress->current = 0;
    progress->total = total;
}

void step() {
    ++LockedProgress()->current;
}

void add_downloaded_bytes(std::uint64_t count) {
    LockedProgress()->downloaded_bytes += count;
}

void reset_downloaded_bytes() {
    LockedProgress()->downloaded_bytes = 0;
}

Progress runtime_install_progress() {
    return *LockedProgress();
}

}  // namespace corvela::installer
