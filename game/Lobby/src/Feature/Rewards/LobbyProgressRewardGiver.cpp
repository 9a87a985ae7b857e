/*
 * Gives the hints of a checkpoint and shows them arriving. The old count is read first, then the
 * save is confirmed, the hints are granted and the checkpoint is marked, and after that the reward
 * animation runs. If the save or the grant fails, another animation is shown, the checkpoint stays
 * unmarked and the result is false. The later steps use the view that Initialize stores.
 */
#include "game/Lobby/src/Feature/Rewards/LobbyProgressRewardGiver.h"

#include <algorithm>
#include <iterator>

#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Combinators.h"
#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupView.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardSprites.h"
#include "game/ProjectItems/src/Infrastructure/InventoryItems.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {
namespace {

// The same checkpoint must give the same text in every run, since the text identifies its gift.
// Checkpoint 7 gives "journey checkpoint 7".
std::string GrantOf(int checkpoint) {
    return "journey checkpoint " + std::to_string(checkpoint);
}

}  // namespace

// The view is stored first, because the giving uses it. The result is also true when there was no
// hint to give.
Task<bool> LobbyProgressRewardGiver::Initialize(Handle<LobbyRewardPopupView> view, LobbyProgressRewardGiverData data,
                                                std::string source) {
    view_ = std::move(view);
    co_return co_await GiveRewardToUserAsync(std::move(data), std::move(source));
}

Task<bool> LobbyProgressRewardGiver::GiveRewardToUserAsync(LobbyProgressRewardGiverData data, std::string source) {
    Rewards rewards;
    // Read before the grant, so that the shown count can climb from the old number: with 4 hints,
    // gifts of 2 and 3 show "+5" and end at 9.
    const int oldHintsCount = (co_await boosterHandlerService_->GetBoosterAsync(InventoryItems::BoosterHintID)).Count;
    std::vector<LobbyProgressRewardGiverItem> hints;
    std::ranges::copy_if(data.Items, std::back_inserter(hints),
                         [](const auto& item) { return item.RewardType == RewardType::Hint; });
    int amount = 0;
    for (const LobbyProgressRewardGiverItem& item : hints) amount += item.Amount;
    // A sum of at least 1 also means that the list is not empty, which the calls to front() below
    // rely on.
    if (amount >= 1) {
        // The gift is owed for the win that reached the checkpoint: it is not given before the save holds that win,
        // and under the checkpoint's grant, so that a game stopped before the mark below cannot give it again.
        if (!co_await userProfile_->WrittenAsync() ||
            !co_await boosterHandlerService_->GiveHintsAsync(amount, std::move(source), GrantOf(data.Checkpoint))) {
            co_await ShowKeptAsync(amount, hints.front().AnimationStartPosition);
            co_return false;
        }
        MarkCheckpointReceived(data.Checkpoint);
        rewards[RewardType::Hint] = amount;
        // The counter starts from the old count, although the new hints are already granted, and
        // the animation brings it up to date.
        view_->AnimatedHint().Initialize(oldHintsCount);
    }
    if (!rewards.empty())
        co_await StartRewardAnimationAsync(rewards, hints.front().AnimationStartPosition, oldHintsCount);
    co_return true;
}

// Checkpoint 0 marks nothing. An owed checkpoint is only struck off its list, so receiving an owed
// 3 when 5 is passed leaves 5, while one that is not owed becomes the passed one.
void LobbyProgressRewardGiver::MarkCheckpointReceived(int checkpoint) const {
    if (checkpoint == 0) return;
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    // An owed gift's checkpoint is behind the journey, which has noted its own already.
    if (std::erase(*progression.receivedRewardsInfo.owedGifts, checkpoint) == 0)
        progression.receivedRewardsInfo.passedChapterId = checkpoint;
    userProfile_->SetGenericPuzzlesProgression(progression);
}

// Plays the gift box and the kept hints, without touching the hint counter or raising the started
// and completed events.
Task<> LobbyProgressRewardGiver::ShowKeptAsync(int amount, Vec2 startPosition) {
    // The local handle still refers to this view if Initialize stores another one while the
    // animations run.
    const Handle<LobbyRewardPopupView> view = view_;
    const std::string description = "+" + std::to_string(amount);
    const std::string_view spriteKey = LobbyRewardSprites::GetRewardSprite(RewardType::Hint);
    const Task<> gift = view->GiftAnimator().RunAnimationAsync(
        {.callbacks = {{"giftSound", [audio = audioManager_] { audio->PlaySound(AudioParams::GiftBox); }}},
         .spawnPosition = startPosition});
    const Task<> kept = view->KeptAnimator().RunAnimationAsync(
        {.overridenPropertiesKeys = {{"hintText", steps::TextConfig{description}}},
         .itemSprite = spriteKey.empty() ? Sprite() : view->GetNode().GetScene().Art().GetSprite(spriteKey),
         .rewardDescription = description});
    co_await WhenAll({gift, kept});
}

Task<> LobbyProgressRewardGiver::StartRewardAnimationAsync(Rewards rewards, Vec2 startPosition, int oldHintsCount) {
    // Started and completed are raised once around all the animations, so a listener sees one span
    // however many rewards there are.
    OnAnimationStarted.Raise();
    const int newHintsCount = oldHintsCount + rewards[RewardType::Hint];
    std::vector<Task<>> animations;
    for (const auto& [type, amount] : rewards)
        animations.push_back(RunScriptableAnimationAsync(type, amount, startPosition, newHintsCount));
    co_await WhenAll(animations);
    OnAnimationCompleted.Raise();
}

Task<> LobbyProgressRewardGiver::RunScriptableAnimationAsync(RewardType rewardType, int amount, Vec2 startPosition,
                                                             int newHintsCount) {
    const Handle<LobbyRewardPopupView> view = view_;
    const std::string description = "+" + std::to_string(amount);
    const std::string_view spriteKey = LobbyRewardSprites::GetRewardSprite(rewardType);
    // A reward with no sprite key gets an empty sprite, and the art library is not asked.
    const Sprite sprite = spriteKey.empty() ? Sprite() : view->GetNode().GetScene().Art().GetSprite(spriteKey);

    const Task<> gift = view->GiftAnimator().RunAnimationAsync(
        {.callbacks = {{"giftSound", [audio = audioManager_] { audio->PlaySound(AudioParams::GiftBox); }}},
         .spawnPosition = startPosition});
    // The callbacks run later, during the animation, so they hold the view and the final count by
    // value.
    const Task<> reward = view->RewardAnimator().RunAnimationAsync(
        {.overridenPropertiesKeys = {{"hintText", steps::TextConfig{description}}},
         .callbacks = {{"hintAppear", [view] { view->PlayHintAppearing(); }},
                       {"hintRemove", [view, newHintsCount] { view->PlayHintRemoving(newHintsCount); }}},
         .itemSprite = sprite,
         .rewardDescription = description});
    // Awaited together, so this ends with the slower of the two.
    co_await WhenAll({gift, reward});
}

}  // namespace quillon
