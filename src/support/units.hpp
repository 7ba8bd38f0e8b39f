#pragma once

#include <cstddef>
#include <cstdint>

namespace corvela {

inline constexpr std::uint64_t KIB = 1024;
inline constexpr std::uint64_t MIB = 1024 * KIB;
inline constexpr std::uint64_t GIB = 1024 * MIB;

/// Files and bodies are streamed in pieces of at most this size.
inline constexpr std::size_t PIECE_SIZE = 64 * KIB;

}  // namespace corvela
