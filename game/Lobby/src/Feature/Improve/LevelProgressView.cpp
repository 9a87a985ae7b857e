/*
 * Builds the strip of segments once and then marks it with progress and rewards. The longer Setup
 * calls the shorter one first, which creates the segments if there are none yet, and then goes
 * over them to set fill and amount. Repeated calls of the longer one therefore refresh the marks
 * on the same segments.
 */
#include "game/Lobby/src/Feature/Improve/LevelProgressView.h"

#include <algorithm>

namespace quillon {

std::vector<LevelProgressView::ItemPosition> LevelProgressView::Positions(int levelsCount) {
    using enum ItemPosition;
    if (levelsCount <= 0) return {};
    if (levelsCount == 1) return {Single};
    std::vector positions(static_cast<std::size_t>(levelsCount), Center);
    positions.front() = Left;
    positions.back() = Right;
    return positions;
}

void LevelProgressView::Setup(const LobbyPuzzlePtr& puzzleData) {
    if (items_) return;
    puzzleData_ = puzzleData;
    const int levelsCount = puzzleData ? puzzleData->PuzzleLevel->levelsCount : 1;
    // Filled even when Positions returns nothing, so that Items() has a list to refer to and a
    // later call does not build again.
    items_.emplace();
    for (const ItemPosition position : Positions(levelsCount))
        items_->emplace_back(parts_.progressItemPrefab.Instantiate(*parts_.content), position);
    for (int index = 0; const auto& [item, position] : *items_) item->Setup(position, index++);
}

void LevelProgressView::Setup(const LobbyPuzzlePtr& puzzleData, const PuzzleProgress& puzzleProgress,
                              const LobbyJourneyModel& lobbyJourneyModel) {
    Setup(puzzleData);
    puzzleProgress_ = puzzleProgress;
    lobbyJourneyModel_ = &lobbyJourneyModel;
    // Counts the complete levels wherever they stand. Segments fill from the left by that count:
    // with 2 complete, indices 0 and 1 are filled.
    completedLevels_ =
        static_cast<int>(std::ranges::count_if(puzzleProgress.partLevelProgress, &PuzzleLevelProgress::isComplete));

    const std::vector<int> none;
    const auto& numbers = puzzleData ? puzzleData->PuzzleLevel->levelNumbersReward : none;
    const auto& amounts = puzzleData ? puzzleData->PuzzleLevel->xPReward : none;
    for (const auto& [item, position] : *items_) {
        const int index = item->Index();
        // Level numbers start at 1 and run parallel to the amounts. With numbers {2, 5} and
        // amounts {10, 20}, index 4 looks for 5, finds it at place 1 and gets 20. A number without
        // an amount at its place gives no reward.
        const auto number = std::ranges::find(numbers, index + 1);
        const auto at = static_cast<std::size_t>(number - numbers.begin());
        const std::optional<int> amount =
            number != numbers.end() && at < amounts.size() ? std::optional(amounts[at]) : std::nullopt;
        item->SetReward(amount, index < completedLevels_);
    }
}

}  // namespace quillon
