/*
 * Picks up to 15 checkpoints around the current level, turns those with a reward still to come
 * into reward items, and hands them to the bar's view. Initialize builds the items at once, then
 * InitializeAsync gives their thumbnails a short time to load before the view is set up. The
 * callback travels along the whole way: whichever step ends the run calls it, or else passes it on
 * to the view.
 */
#include "game/Lobby/src/Feature/JourneyBar/LobbyProgressBarPresenter.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Waits.h"
#include "game/Helpers/src/Infrastructure/TaskHelpers.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

namespace {

constexpr int CheckpointsToShow = 15;
/// The lobby takes no input until the bar stands, so a slow download is not waited for: its thumbnail comes later.
constexpr Seconds LongestThumbnailWait = 2s;

/// Level orders count the checkpoints from 1, and the one before the current stays in view.
int GetMinCheckpointIndex(int currentLevel) {
    // Turns a level into an index from 0: level 5 gives 3, the row of level 4. Levels 1 and 2 both
    // give 0, so the index never drops below the first row.
    return std::max(currentLevel, 2) - 2;
}

}  // namespace

LobbyProgressBarPresenter::LobbyProgressBarPresenter(std::shared_ptr<IUserProfile> userProfile,
                                                     std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                                                     std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                                     std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                                                     std::shared_ptr<IAudioManager> audioManager)
    : userProfile_(std::move(userProfile)),
      journeyLevelCollection_(std::move(journeyLevelCollection)),
      lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      lobbyProgressModel_(std::move(lobbyProgressModel)),
      audioManager_(std::move(audioManager)) {}

void LobbyProgressBarPresenter::Initialize(LobbyProgressBarView& progressBarView, bool onlyInitialize,
                                           std::function<void()> barUpdateCallback) {
    progressBarView_ = progressBarView;
    const int currentLevel = userProfile_->GetGenericPuzzlesProgression().currentLevel;
    // With `onlyInitialize` both levels are the same, so the bar has nowhere to move.
    const int actualLevel = onlyInitialize ? currentLevel : lobbyProgressModel_->GetActualLevel();
    auto items = GenerateCheckpointsData(currentLevel, actualLevel, onlyInitialize);
    if (items.empty()) {
        TaskHelpers::SafeInvoke(barUpdateCallback);
        return;
    }
    InitializeAsync(std::move(items), currentLevel, actualLevel, onlyInitialize, std::move(barUpdateCallback)).Detach();
}

Task<> LobbyProgressBarPresenter::Dispose() {
    // A wait for thumbnails that is still running ends here, and InitializeAsync then calls back
    // itself.
    loading_.Cancel();
    return progressBarView_ ? progressBarView_->Dispose() : Task<>();
}

auto LobbyProgressBarPresenter::GenerateCheckpointsData(int currentLevel, int actualLevel, bool onlyInitialize) const
    -> Items {
    const auto& journey = journeyLevelCollection_->JourneyLevels();
    const auto first = static_cast<std::size_t>(GetMinCheckpointIndex(currentLevel));
    Items items;
    // Near the end of the journey the stretch is shorter: at level 10 of 20 it runs from index 8
    // to 19, 12 items. A start past the last row gives none.
    for (std::size_t index = first; index < std::min(first + CheckpointsToShow, journey.size()); ++index) {
        const JourneyLevelData& row = *journey[index];
        auto& item =
            items.emplace_back(LobbyProgressBarItemData{.Type = LobbyProgressBarItemType::Checkpoint,
                                                        .ItemPositionStatus = CalculatePositionStatus(row.levelOrder),
                                                        .IsPassed = row.levelOrder < actualLevel,
                                                        .Level = row.levelOrder,
                                                        .JourneyLevelData = row});
        // A bar that stands still treats the reward at its level as received and shows a plain
        // checkpoint. Before a move the reward stays, as the bar has yet to reach it. The item
        // holds its own copy of the row, so clearing the reward leaves the collection as it was.
        const bool rewardReceived = onlyInitialize && item.Level == actualLevel;
        if (rewardReceived) item.JourneyLevelData.levelReward = LevelReward::Default();
        if (!item.IsPassed && item.HasAnyReward()) ShowReward(item);
    }
    return items;
}

LobbyProgressBarItemPositionStatus LobbyProgressBarPresenter::CalculatePositionStatus(int level) const {
    using enum LobbyProgressBarItemPositionStatus;
    const auto& journey = journeyLevelCollection_->JourneyLevels();
    // The journey has at least one row here, since the caller is looping over it. A journey of a
    // single row gives Start.
    if (level == journey.front()->levelOrder) return Start;
    return level == journey.back()->levelOrder ? End : Center;
}

void LobbyProgressBarPresenter::ShowReward(LobbyProgressBarItemData& item) const {
    if (item.HasPuzzleRewards()) {
        const auto& ids = item.JourneyLevelData.levelReward.puzzleReward;
        const auto puzzles = lobbyLevelsModel_->GenerateNewPuzzleDataByName(ids, false);
        if (puzzles.empty()) {
            log::Warning("Couldn't find data of puzzle: {0} for checkpoint: {1}. Maybe it was removed from configs.",
                         ids.front(), item.Level);
            // Leaves before the type is set, so the item stays a plain checkpoint. A reward of
            // hints alone skips this block and becomes a reward without a puzzle, shown as a gift.
            return;
        }
        item.PuzzleData = puzzles.front();
    }
    item.Type = LobbyProgressBarItemType::Reward;
}

Task<> LobbyProgressBarPresenter::InitializeAsync(Items items, int currentLevel, int actualLevel, bool onlyInitialize,
                                                  std::function<void()> barUpdateCallback) {
    const CancellationToken token = loading_.Restart();
    // The fetch gets its own copy of the items, because it may run on past the two seconds, after
    // the originals have moved to the view.
    const auto thumbnails = WhenAny({TryUpdateCheckpointImages(items, token), Delay(LongestThumbnailWait)});
    if (co_await WasCancelled(WithCancellation(thumbnails, token)) || !progressBarView_) {
        // The view has not been given the callback yet, so nobody else would call it.
        TaskHelpers::SafeInvoke(barUpdateCallback);
        co_return;
    }
    progressBarView_->Initialize(audioManager_, std::move(items), currentLevel, actualLevel,
                                 std::move(barUpdateCallback), onlyInitialize);
}

Task<> LobbyProgressBarPresenter::TryUpdateCheckpointImages(Items items, CancellationToken token) {
    for (const auto& item : items) {
        // Thumbnails load one after another, and the token is checked only between them: a
        // download that has begun is not handed it.
        token.ThrowIfCancelled();
        if (!item.PuzzleData || item.PuzzleData->PixelatedSprite) continue;
        co_await lobbyLevelsModel_->UpdatePuzzleImage(lobbyLevelsModel_->GetProgressData(item.PuzzleData), true);
    }
}

}  // namespace quillon
