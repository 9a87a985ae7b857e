/*
 * Reads and writes the board of a level in the puzzle section of the user profile. The section is
 * fetched, changed and set again as a whole, and UpdateProgress is the one place where a record is
 * changed. Load only reads.
 */
#include "game/Gameplay/src/Feature/Progress/LocalLevelProgressSaver.h"

#include <algorithm>

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"

namespace quillon {

void LocalLevelProgressSaver::UpdateProgressAndSave(const std::string& puzzleId, const std::string& levelId,
                                                    const LevelFieldProgression& updatedLevelProgress,
                                                    bool fastComplete) {
    // A copy, so nothing reaches the profile until it is set again below.
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    UpdateProgress(progression, puzzleId, levelId, updatedLevelProgress, fastComplete);
    userProfile_->SetGenericPuzzlesProgression(progression);
}

void LocalLevelProgressSaver::UpdateProgress(GenericPuzzlesProgression& progression, const std::string& puzzleId,
                                             const std::string& levelId,
                                             const LevelFieldProgression& updatedLevelProgress,
                                             bool fastComplete) const {
    // Puzzle and level are copies too. The level must go back into the puzzle before the puzzle
    // goes back into the section, or the change would be lost.
    auto puzzle = LevelProgressHelper::GetPuzzleProgress(progression, puzzleId);
    auto level = LevelProgressHelper::GetLevelProgress(puzzle, levelId);
    // Overwritten each time, so passing false reopens a level that was complete.
    level.isComplete = fastComplete;
    level.data = updatedLevelProgress;
    LevelProgressHelper::SetLevelProgress(puzzle, level);
    LevelProgressHelper::SetPuzzleProgress(progression, puzzle);
}

void LocalLevelProgressSaver::RemoveLevelFromProgress(GenericPuzzlesProgression& progression,
                                                      const std::string& puzzleId, const std::string& levelId,
                                                      int totalCount) const {
    // The record itself stays, with its total but no grid. The caller still has to store the
    // section.
    UpdateProgress(progression, puzzleId, levelId, {.grid = std::nullopt, .total = totalCount}, true);
}

LevelFieldProgression LocalLevelProgressSaver::Load(const std::string& puzzleId, const std::string& levelId) const {
    const auto puzzle = LevelProgressHelper::GetPuzzleProgress(userProfile_->GetGenericPuzzlesProgression(), puzzleId);
    // Searched directly, so that a missing level can be told apart and returned without a grid.
    const auto level = std::ranges::find(puzzle.partLevelProgress, levelId, &PuzzleLevelProgress::levelId);
    return level == puzzle.partLevelProgress.end() ? LevelFieldProgression{.grid = std::nullopt} : level->data;
}

}  // namespace quillon
