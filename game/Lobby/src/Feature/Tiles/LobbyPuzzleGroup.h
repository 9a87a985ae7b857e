#pragma once

#include <cstdint>

namespace quillon {

/// The list a tile is shown in, which decides its badges and marks.
enum class LobbyPuzzleGroup : std::uint8_t {
    All = 0,
    InProgress = 1,
    Completed = 2,
};

}  // namespace quillon
