/*
 * Runs the gift step of the lobby: outside the tutorial it first offers gifts still owed, then the
 * gift of the checkpoint just reached. Both go through the same reward popup, whose bool answer
 * says whether the gift was given. The user profile holds the state shared between passes: the
 * checkpoint marked as received and the list of those owed. Each change made here copies the
 * progression, edits the copy and sets it back.
 */
#include "game/Lobby/src/Feature/PopupSteps/EarningHintAnimationCaller.h"

#include <algorithm>

#include "engine/core/Log.h"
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

Task<> EarningHintAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken token) {
    if (lobbyTutorialModel_->IsInTutorialProcess()) co_return;
    // Runs even when no new checkpoint was reached, so gifts owed from an earlier pass don't have
    // to wait for the next one.
    co_await GiveOwedAsync(token);
    if (!lobbyProgressModel_->IsNewLevelReached()) co_return;
    const auto checkpoint = lobbyJourneyModel_->GetNextCheckpoint(lobbyJourneyModel_->GetProgressLevel());
    // A missing checkpoint and one without hints both end here, and the stored mark goes back to
    // 0.
    if (!checkpoint || checkpoint->levelReward.giftRewards.hints <= 0) co_return ClearStoredHintsData();
    // With passedChapterId at 4 and a checkpoint whose levelOrder is 4, the hints have already
    // been received and no popup opens.
    if (userProfile_->GetGenericPuzzlesProgression().receivedRewardsInfo.passedChapterId == checkpoint->levelOrder)
        co_return;
    if (co_await GiveAsync(GiftOf(*checkpoint))) co_return;
    // A gift shown as kept must not be lost to a closing lobby that shows nothing.
    token.ThrowIfCancelled();
    NoteOwed(checkpoint->levelOrder);
}

Task<> EarningHintAnimationCaller::GiveOwedAsync(CancellationToken token) {
    // A copy, because the loop suspends and ForgetOwed writes the stored list while the ids are
    // being walked.
    const std::vector<int> owed = *userProfile_->GetGenericPuzzlesProgression().receivedRewardsInfo.owedGifts;
    // While the disk still refuses, a gift would only be shown as kept once more.
    if (owed.empty() || !co_await userProfile_->WrittenAsync()) co_return;
    for (const int levelOrder : owed) {
        const auto checkpoint = lobbyJourneyModel_->GetCheckpoint(levelOrder);
        if (!checkpoint || checkpoint->levelReward.giftRewards.hints <= 0) {
            log::Warning("The journey has no gift at checkpoint {} any more, which was owed", levelOrder);
            ForgetOwed(levelOrder);
        } else if (!co_await GiveAsync(GiftOf(*checkpoint))) {
            // One refusal ends the round; this gift and those after it stay on the list.
            co_return;
        }
        token.ThrowIfCancelled();
    }
}

LobbyProgressRewardGiverData EarningHintAnimationCaller::GiftOf(const JourneyLevelData& checkpoint) const {
    // The start position is that of the bar's active item; without the library view or such an
    // item it is a default Vec2.
    const auto active = lobbyLibraryView_ ? lobbyLibraryView_->ProgressBarView().ActiveView().View : nullptr;
    return {.Items = {{.RewardType = RewardType::Hint,
                       .Amount = checkpoint.levelReward.giftRewards.hints,
                       .AnimationStartPosition = active ? active->GetNode().WorldPosition() : Vec2()}},
            .Checkpoint = checkpoint.levelOrder};
}

Task<bool> EarningHintAnimationCaller::GiveAsync(LobbyProgressRewardGiverData gift) {
    co_return co_await navigation_->NavigateAndWaitForClose<bool>(
        NavigationRoutes::LobbyRewardPopup,
        {.parameters = {{NavigationParams::Parameters, gift}}, .popupLayer = PopupLayer::Top});
}

void EarningHintAnimationCaller::NoteOwed(int levelOrder) const {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    auto& owed = *progression.receivedRewardsInfo.owedGifts;
    // Each checkpoint is listed once: with 3 and 5 owed, noting 5 again adds nothing, so its hints
    // can't be owed twice.
    if (std::ranges::count(owed, levelOrder) == 0) owed.push_back(levelOrder);
    log::Info("The hints of checkpoint {} are owed until they can be saved", levelOrder);
    userProfile_->SetGenericPuzzlesProgression(progression);
}

void EarningHintAnimationCaller::ForgetOwed(int levelOrder) const {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    std::erase(*progression.receivedRewardsInfo.owedGifts, levelOrder);
    userProfile_->SetGenericPuzzlesProgression(progression);
}

void EarningHintAnimationCaller::ClearStoredHintsData() const {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    progression.receivedRewardsInfo.passedChapterId = 0;
    userProfile_->SetGenericPuzzlesProgression(progression);
}

}  // namespace quillon
