/*
 * Shows the popup for a level just won, but only when a new journey checkpoint has been reached.
 * The puzzle is looked up by id, analytics are sent, and after a short wait the piece's view is
 * found on the puzzle's carousel card; its sprite, position and size go to the popup. The
 * LevelCompleteData is shared with the lobby by reference and drives the step: both the events and
 * the search read it, so it is cleared only after them.
 */
#include "game/Lobby/src/Feature/PopupSteps/LevelCompleteAnimationCaller.h"

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Image.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/Cards/LobbyLevelItemView.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleLevel.h"

namespace quillon {

LevelCompleteAnimationCaller::LevelCompleteAnimationCaller(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                                           std::shared_ptr<INavigation> navigation,
                                                           std::shared_ptr<LobbyProgressModel> lobbyProgressModel,
                                                           LevelCompleteData& levelCompleteData,
                                                           Handle<CarouselContainer> carouselContainer,
                                                           std::shared_ptr<IAnalytics> analytics,
                                                           std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel)
    : lobbyLevelsModel_(std::move(lobbyLevelsModel)),
      navigation_(std::move(navigation)),
      lobbyProgressModel_(std::move(lobbyProgressModel)),
      levelCompleteData_(levelCompleteData),
      carouselContainer_(std::move(carouselContainer)),
      analytics_(std::move(analytics)),
      lobbyJourneyModel_(std::move(lobbyJourneyModel)) {}

Task<> LevelCompleteAnimationCaller::TryShowPupUpAnimationAsync(CancellationToken token) {
    if (!lobbyProgressModel_->IsNewLevelReached() || levelCompleteData_.PuzzleId.empty() ||
        levelCompleteData_.LevelId.empty())
        co_return;
    const auto puzzle = lobbyLevelsModel_->GetPuzzleData(levelCompleteData_.PuzzleId);
    if (!puzzle) co_return;
    const LobbyProgressData progress = lobbyLevelsModel_->GetProgressData(puzzle);
    // Sent before the view is looked for, so the events don't depend on finding a card or piece to
    // animate.
    SendAnalyticEvents(*puzzle);

    // Lets the card settle on its new state first.
    co_await Delay(0.1s);
    const auto piece = GetLobbyLevelItemView(progress);
    if (!piece) co_return;
    const LevelCompletePopupData data = GetPopupData(*piece, piece->LevelImage().GetSprite());
    // Emptied before the wait, so a call made while the popup is open, or later, stops at the
    // first check until a new level fills it.
    levelCompleteData_.Clear();
    co_await navigation_->NavigateAndWaitForClose(
        NavigationRoutes::LobbyLevelCompletePopup,
        {.parameters = {{NavigationParams::Parameters, data}}, .popupLayer = PopupLayer::Top});
    // A short pause between the popup's closing and the end of the step; unlike the first delay,
    // this one takes the token.
    co_await Delay(0.2s, token);
}

// Reports the checkpoint, and sends a second event if it carries a reward. Without a next
// checkpoint neither is sent.
void LevelCompleteAnimationCaller::SendAnalyticEvents(const LobbyPuzzleData& puzzle) const {
    namespace names = AnalyticParametersNames;
    const auto checkpoint = lobbyJourneyModel_->GetNextCheckpoint(lobbyJourneyModel_->GetProgressLevel());
    if (!checkpoint) return;
    const LevelReward& reward = checkpoint->levelReward;
    const bool hasHints = reward.giftRewards.hints > 0;
    const bool hasReward = hasHints || !reward.puzzleReward.empty();
    const auto& levels = puzzle.PuzzleLevel->levellsIDs;
    const auto level = std::ranges::find(levels, levelCompleteData_.LevelId);
    // Counts from 1, with 0 for a level that isn't in the puzzle's list: for ids a, b, c a win of
    // b gives 1 + 1 = 2, and an unknown id gives 0.
    const int position = level == levels.end() ? 0 : static_cast<int>(level - levels.begin()) + 1;
    analytics_->SendEvent(AnalyticEventNames::JourneyLevelReached,
                          {{names::Level, checkpoint->levelOrder},
                           {names::IsHasReward, hasReward},
                           {names::PuzzleId, puzzle.PuzzleLevel->id},
                           {names::PuzzleLevel, position},
                           {names::Difficulty, puzzle.PuzzleLevel->difficulty},
                           {names::TotalPuzzleLevels, puzzle.PuzzleLevel->levelsCount}});
    if (!hasReward) return;
    // A checkpoint with both hints and a puzzle is reported as a gift with hints, since hints
    // decide the type.
    analytics_->SendEvent(AnalyticEventNames::JourneyRewardInitiated,
                          {{names::Level, checkpoint->levelOrder},
                           {names::RewardType, std::string(hasHints ? AnalyticParameterValues::GiftWithHints
                                                                    : AnalyticParameterValues::NewPuzzleReward)}});
}

// Finds the card by puzzle id and then the piece by level id. A null result covers a level not
// saved as complete, a carousel that is gone, a missing card and a missing piece, and the caller
// then opens no popup.
Handle<LobbyLevelItemView> LevelCompleteAnimationCaller::GetLobbyLevelItemView(
    const LobbyProgressData& progress) const {
    const auto& saved = progress.PuzzleProgress.partLevelProgress;
    const auto entry = std::ranges::find(saved, levelCompleteData_.LevelId, &PuzzleLevelProgress::levelId);
    if (entry == saved.end() || !entry->isComplete) return nullptr;
    if (!carouselContainer_) return nullptr;
    const auto card = carouselContainer_->GetCarouselPuzzleItemView(progress.PuzzleData->PuzzleLevel->id);
    if (!card) return nullptr;
    const auto& pieces = card->LevelViews();
    // Each handle is tested before its id is read, so an empty one is skipped.
    const auto piece = std::ranges::find_if(
        pieces, [&](const auto& view) { return view && view->LevelId() == levelCompleteData_.LevelId; });
    return piece == pieces.end() ? nullptr : *piece;
}

LevelCompletePopupData LevelCompleteAnimationCaller::GetPopupData(const LobbyLevelItemView& piece,
                                                                  const Sprite& sprite) {
    const Node& image = piece.LevelImage().GetNode();
    // The size is scaled to the world, to match the position: an image of 200 by 100 at a world
    // scale of 0.5 gives 100 by 50.
    return {.LevelSprite = sprite,
            .LevelPosition = piece.ItemCenter().WorldPosition(),
            .Size = image.Size() * image.WorldScale()};
}

}  // namespace quillon
