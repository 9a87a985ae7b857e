/*
 * Plays a rewarded video for a locked puzzle and, once it is earned, carries the new count through
 * the saved progress, the catalogue and the puzzle's listeners, in that order. The save comes
 * before the catalogue, so a save that throws leaves the catalogue unchanged.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyAdToUnlockModel.h"

#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

Task<> LobbyAdToUnlockModel::ShowAdToUnlockPuzzle(LobbyPuzzlePtr puzzleData, std::shared_ptr<IUserProfile> userProfile,
                                                  std::shared_ptr<IAdRewardedController> rewarded,
                                                  std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel) {
    // The reference stays good across the wait because the task holds puzzleData by value.
    const std::string& id = puzzleData->PuzzleLevel->id;
    if (!co_await rewarded->ShowRewardedAsync(Placement)) co_return;

    // Read only now, to keep what changed while the video played: another video's unlock among it.
    auto progression = userProfile->GetGenericPuzzlesProgression();
    PuzzleProgress progress = LevelProgressHelper::GetPuzzleProgress(progression, id);
    // A negative count means already unlocked, so a further video is not counted.
    if (progress.adToUnlockWatched < 0) co_return;
    // With two videos required, the first takes 0 to 1, and the second makes it 2, which is stored
    // as -1.
    if (++progress.adToUnlockWatched >= puzzleData->AdProgress.RequireRewardedAds) progress.adToUnlockWatched = -1;
    LevelProgressHelper::SetPuzzleProgress(progression, progress);
    userProfile->SetGenericPuzzlesProgression(progression);

    lobbyLevelsModel->UpdateProgress({.PuzzleProgress = progress, .PuzzleData = puzzleData}, false, true);
    puzzleData->SetStateAdWatched();
}

}  // namespace quillon
