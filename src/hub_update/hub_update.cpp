#include "hub_update/hub_update.hpp"

#include "installer/jobs/busy.hpp"
#include "installer/jobs/runtime_lock.hpp"
#include "shell/lifecycle.hpp"
#include "shell/updater/bundle.hpp"
#include "shell/updater/updater.hpp"

namespace corvela::hub_update {
namespace {

constexpr std::chrono::seconds TIMEOUT{60};

// The page compares these two word for word.
constexpr std::string_view RUNTIME_BUSY = "runtime_busy";
constexpr std::string_view UPDATE_CHANGED = "update_changed";

/// An update, with the updater that found it and will fetch it.
struct AvailableUpdate {
    updater::Updater source;
    updater::Update update;
};

/// The downloaded archive and its staging folder go once the bundle is in place, before a restart that runs no
/// destructor.
Result<> replace_bundle(const AvailableUpdate& available, const Path& root) {
    const auto archive = TRY(available.source.download_verified(available.update, root));
    return updater::install_bundle(archive, TRY(shell::started_executable()));
}

Result<std::optional<AvailableUpdate>> available_update() {
    auto source = TRY(updater::Updater::make(TIMEOUT));
    auto update = TRY(source.check());
    if (!update) return std::nullopt;
    return AvailableUpdate{std::move(source), *std::move(update)};
}

}  // namespace

Result<std::optional<std::string>> check_hub_update() {
    const auto available = TRY(available_update());
    if (!available) return std::nullopt;
    return available->update.version;
}

Result<> install_hub_update(const Path& root, std::string_view expected_version) {
    const auto busy = TRY(installer::BusyGuard::take(RUNTIME_BUSY));
    const File lock = TRY(installer::lock_runtime(root));

    const auto available = TRY(available_update());
    if (!available || available->update.version != expected_version) return fail(UPDATE_CHANGED);
    TRY(replace_bundle(*available, root));
    shell::restart();
}

}  // namespace corvela::hub_update
