#pragma once

#include <string>

#include "game/UserProfile/src/Infrastructure/Profile/GenericPuzzlesProgression.h"

/// Finds and stores progress records by id. A getter gives a fresh record for an unknown id, and does not insert it.
namespace quillon::LevelProgressHelper {

PuzzleProgress GetPuzzleProgress(const GenericPuzzlesProgression& genericPuzzleProgression,
                                 const std::string& puzzleId);
void SetPuzzleProgress(GenericPuzzlesProgression& genericPuzzleProgression, const PuzzleProgress& puzzleProgress);

PuzzleLevelProgress GetLevelProgress(const PuzzleProgress& puzzleProgress, const std::string& levelId);
void SetLevelProgress(PuzzleProgress& puzzleProgress, const PuzzleLevelProgress& puzzleLevelProgress);

}  // namespace quillon::LevelProgressHelper
