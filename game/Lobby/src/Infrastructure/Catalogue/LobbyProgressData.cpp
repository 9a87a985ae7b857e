/*
 * Pairs a puzzle with the progress that the profile holds for its id, leaving the puzzle's own
 * copy alone. Neither the puzzle nor its PuzzleLevel may be null.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyProgressData.h"

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon::LobbyDataExtension {

LobbyProgressData GetProgressData(const LobbyPuzzlePtr& puzzleData, const IUserProfile& userProfile) {
    const auto progression = userProfile.GetGenericPuzzlesProgression();
    return {LevelProgressHelper::GetPuzzleProgress(progression, puzzleData->PuzzleLevel->id), puzzleData};
}

}  // namespace quillon::LobbyDataExtension
