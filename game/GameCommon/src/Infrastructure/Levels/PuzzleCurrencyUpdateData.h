/*
 * Plain data that pairs a puzzle's progress record with an index.
 */
#pragma once

#include "game/UserProfile/src/Infrastructure/Profile/PuzzleProgress.h"

namespace quillon {

struct PuzzleCurrencyUpdateData {
    PuzzleProgress progress;
    int expIndex = 0;
};

}  // namespace quillon
