#include "game/Lobby/src/Feature/PopupSteps/EarningHintAnimationCaller.h"

#include <stdexcept>

#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarView.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryView.h"
#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiverData.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

Task<> EarningHintAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken /*token*/) {
    if (lobbyTutorialModel_->IsInTutorialProcess() || !lobbyProgressModel_->IsNewLevelReached()) co_return;
    const auto checkpoint = lobbyJourneyModel_->GetNextCheckpoint(lobbyJourneyModel_->GetProgressLevel());
    if (!checkpoint || checkpoint->levelReward.giftRewards.hints <= 0) co_return ClearStoredHintsData();
    if (userProfile_->GetGenericPuzzlesProgression().receivedRewardsInfo.passedChapterId == checkpoint->levelOrder)
        co_return;

    const auto active = lobbyLibraryView_->ProgressBarView().ActiveView().View;
    const LobbyProgressRewardGiverData gift{
        .Items = {{.RewardType = RewardType::Hint,
                   .Amount = checkpoint->levelReward.giftRewards.hints,
                   .AnimationStartPosition = active ? active->GetNode().WorldPosition() : Vec2()}},
        .Checkpoint = checkpoint->levelOrder};
    const bool granted = co_await navigation_->NavigateAndWaitForClose<bool>(
        NavigationRoutes::LobbyRewardPopup,
        {.parameters = {{NavigationParams::Parameters, gift}}, .popupLayer = PopupLayer::Top});
    if (!granted)
        throw std::runtime_error("The hints of checkpoint " + std::to_string(checkpoint->levelOrder) +
                                 " could not be given");
}

void EarningHintAnimationCaller::ClearStoredHintsData() const {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    progression.receivedRewardsInfo.passedChapterId = 0;
    userProfile_->SetGenericPuzzlesProgression(progression);
}

}  // namespace quillon
