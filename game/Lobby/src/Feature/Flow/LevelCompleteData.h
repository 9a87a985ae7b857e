#pragma once

#include <string>

namespace quillon {

/// The level that the player has just left; empty when there is none, or its popup has been shown.
struct LevelCompleteData {
    std::string PuzzleId;
    std::string LevelId;

    void Clear() { *this = {}; }
};

}  // namespace quillon
