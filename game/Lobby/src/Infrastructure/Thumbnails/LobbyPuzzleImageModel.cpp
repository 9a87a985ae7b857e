/*
 * Waits for the load service to fill in a puzzle's sprite, then turns the outcome into the
 * puzzle's status. A finished puzzle only needs its final sprite; any other has its pixel picture
 * cut into levels and put together again. Puzzles that end up without a picture are gathered in a
 * set, so that one call can reset them all later.
 */
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleImageModel.h"

#include "engine/core/Log.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/ImageHelper.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"

namespace quillon {

Task<> LobbyPuzzleImageModel::UpdateSpriteAsync(LobbyProgressData progressData) {
    co_await lobbyPuzzleLoadService_->LoadSpriteAsync(progressData.PuzzleData, !progressData.PuzzleProgress.isComplete);
    UpdateLoadingState(progressData);
}

void LobbyPuzzleImageModel::ResetAllFailLoadedPuzzles() {
    // The set is emptied before the loop, so a puzzle that fails again during a reset can be
    // inserted without disturbing the iteration.
    for (const auto& puzzle : std::exchange(failLoadedProgresses_, {})) puzzle->ResetStatus();
}

void LobbyPuzzleImageModel::UpdateLoadingState(const LobbyProgressData& progressData) {
    const LobbyPuzzlePtr& puzzle = progressData.PuzzleData;
    puzzle->ChangeStateToUpdating();
    const bool loaded = progressData.PuzzleProgress.isComplete ? static_cast<bool>(puzzle->FinalSprite)
                                                               : UpdatePixelatedSprite(progressData);
    if (loaded) {
        failLoadedProgresses_.erase(puzzle);
    } else {
        failLoadedProgresses_.insert(puzzle);
    }
    puzzle->ChangeStateToComplete(loaded, true);
}

bool LobbyPuzzleImageModel::UpdatePixelatedSprite(const LobbyProgressData& progressData) {
    LobbyPuzzleData& puzzle = *progressData.PuzzleData;
    if (!puzzle.PixelatedSprite) return false;

    const PuzzleLevel& row = *puzzle.PuzzleLevel;
    const auto levelsCount = static_cast<int>(row.levellsIDs.size());
    // Rounds up, so that a last row that is not full counts: 7 levels in 3 columns give (7 - 1) /
    // 3 + 1 = 3 rows. The checks in front keep the division from a zero divisor.
    const int rowCount = levelsCount > 0 && row.columnCount > 0 ? (levelsCount - 1) / row.columnCount + 1 : 0;
    auto pieces = ImageHelper::SplitIntoPieces(puzzle.PixelatedSprite, row.columnCount, rowCount, levelsCount, row.size,
                                               row.offset);
    if (pieces.empty()) {
        log::Warning("The picture of the puzzle '{}' cannot be cut into its {} levels", row.id, levelsCount);
        return false;
    }
    puzzle.PixelatedSprite = ImageHelper::ToSprite(pieces);
    puzzle.PixelatedSprite.name = row.pixelImageRes.key;
    puzzle.PixelatedImageData = std::move(pieces);
    return true;
}

}  // namespace quillon
