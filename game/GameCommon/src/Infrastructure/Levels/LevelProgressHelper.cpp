/*
 * Looks up and stores puzzle and level progress by id with linear searches. The getters return
 * copies, so a changed record has to be passed to the matching setter to be kept.
 */
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"

#include <algorithm>

namespace quillon::LevelProgressHelper {
namespace {

// `id` is a pointer to the member that holds the record's key, which lets one function serve both
// record types. A match is overwritten whole and keeps its place in the list; an unknown id goes
// to the end.
template <class Record>
void ReplaceOrAppend(const SharedList<Record>& records, const Record& record, std::string Record::* id) {
    if (const auto old = std::ranges::find(records, record.*id, id); old != records.end()) {
        *old = record;
    } else {
        records.push_back(record);
    }
}

}  // namespace

PuzzleProgress GetPuzzleProgress(const GenericPuzzlesProgression& genericPuzzleProgression,
                                 const std::string& puzzleId) {
    const auto& puzzles = genericPuzzleProgression.puzzlesProgresses;
    const auto found = std::ranges::find(puzzles, puzzleId, &PuzzleProgress::puzzleId);
    return found != puzzles.end() ? *found : PuzzleProgress{.puzzleId = puzzleId};
}

void SetPuzzleProgress(GenericPuzzlesProgression& genericPuzzleProgression, const PuzzleProgress& puzzleProgress) {
    ReplaceOrAppend(genericPuzzleProgression.puzzlesProgresses, puzzleProgress, &PuzzleProgress::puzzleId);
}

PuzzleLevelProgress GetLevelProgress(const PuzzleProgress& puzzleProgress, const std::string& levelId) {
    const auto& levels = puzzleProgress.partLevelProgress;
    const auto found = std::ranges::find(levels, levelId, &PuzzleLevelProgress::levelId);
    // A fresh level record carries the requested id and explicitly no grid, so it can be stored as
    // it is.
    return found != levels.end() ? *found : PuzzleLevelProgress{.levelId = levelId, .data = {.grid = std::nullopt}};
}

void SetLevelProgress(PuzzleProgress& puzzleProgress, const PuzzleLevelProgress& puzzleLevelProgress) {
    ReplaceOrAppend(puzzleProgress.partLevelProgress, puzzleLevelProgress, &PuzzleLevelProgress::levelId);
}

}  // namespace quillon::LevelProgressHelper
