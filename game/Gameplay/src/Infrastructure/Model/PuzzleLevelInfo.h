/*
 * Carries a level's identity and its numbers, which start at zero.
 */
#pragma once

#include <string>

namespace quillon {

struct PuzzleLevelInfo {
    std::string levelId;
    std::string puzzleId;
    int difficulty = 0;
    int levelNumber = 0;
    int totalLevelsCount = 0;
};

}  // namespace quillon
