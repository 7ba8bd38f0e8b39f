#pragma once

#include <string_view>

/// Where a mod pack lies below its install root: the data root, or its "olvarin" folder.
namespace corvela::installer {

inline constexpr std::string_view MODS_FOLDER = "game/mods";
/// Inside the mods folder, so that the two always change together.
inline constexpr std::string_view RECEIPT_NAME = ".corvela-receipt.json";

inline constexpr std::string_view TRANSACTION_FOLDER = "game/.corvela-modpack-transaction";
// Inside the transaction folder: the new set before the swap, and the old one after it.
inline constexpr std::string_view READY_NAME = "ready";
inline constexpr std::string_view PREVIOUS_NAME = "previous";

}  // namespace corvela::installer
