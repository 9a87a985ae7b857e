/*
 * Keeps a level's running totals in memory and writes them through to the user profile.
 * `Initialize` comes first: it sets up a counter for each colour, subscribes to focus and colour
 * changes, and loads the totals that earlier attempts left. After that, moves arrive through
 * `TryToIncrementMoveCounter`, and time comes from the shared level counter plus the stored start
 * value. Profile writes go through one read, change and store helper, so a change to one level
 * leaves the rest of the progression as it was read.
 */
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

GamePlayerActionsDispatcher::GamePlayerActionsDispatcher(std::shared_ptr<LevelCollection> levelCollection,
                                                         std::shared_ptr<GameStateModel> gameStateModel,
                                                         std::shared_ptr<IUserProfile> userProfile,
                                                         std::shared_ptr<IAppLifecycleEventsProvider> eventsProvider,
                                                         std::shared_ptr<IColorModel> colorModel,
                                                         std::shared_ptr<IClock> clock)
    : levelCollection_(std::move(levelCollection)),
      gameStateModel_(std::move(gameStateModel)),
      userProfile_(std::move(userProfile)),
      eventsProvider_(std::move(eventsProvider)),
      colorModel_(std::move(colorModel)),
      clock_(std::move(clock)) {}

// Works on local copies, so nothing that `change` does reaches the profile until the last line.
// The copies are put back from the inside out: storing the puzzle before the level would save it
// without the level's changes.
template <class Change>
void GamePlayerActionsDispatcher::ChangePuzzleProgress(Change change) {
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    auto puzzle = LevelProgressHelper::GetPuzzleProgress(progression, gameStateModel_->puzzleId);
    auto level = LevelProgressHelper::GetLevelProgress(puzzle, gameStateModel_->levelId);
    change(puzzle, level);
    LevelProgressHelper::SetLevelProgress(puzzle, level);
    LevelProgressHelper::SetPuzzleProgress(progression, puzzle);
    userProfile_->SetGenericPuzzlesProgression(progression);
}

template <class Change>
void GamePlayerActionsDispatcher::ChangeLevelProgress(Change change) {
    ChangePuzzleProgress([&](PuzzleProgress&, PuzzleLevelProgress& level) { change(level); });
}

void GamePlayerActionsDispatcher::Initialize(std::shared_ptr<TimeCounter> timeCounter, bool saveToProfile) {
    // Old subscriptions go first, so a second `Initialize` does not leave two handlers counting
    // for the same event.
    subscriptions_.Clear();
    colorActions_.clear();
    timeCounter_ = std::move(timeCounter);
    saveToProfile_ = saveToProfile;
    // Stays 0 unless the profile is read below, and then `TotalPlaytime` covers this attempt
    // alone.
    startPlaytime_ = 0;

    // Builds each entry in place, since a `TimeCounter` cannot be copied. The counters start
    // paused, and a repeated `originIndex` keeps its first entry.
    for (const ColorInfo& color : colorModel_->Colors()) colorActions_.try_emplace(color.originIndex);
    subscriptions_ +=
        eventsProvider_->OnApplicationFocus.Subscribe(this, &GamePlayerActionsDispatcher::OnAppFocusChanged);
    subscriptions_ += gameStateModel_->ColorIndex.AddListener([this](int colorIndex) { OnColorChanged(colorIndex); });

    const std::string& levelId = gameStateModel_->levelId;
    // An unknown level is logged and gets no attempt, but the subscriptions made above stay until
    // `Dispose`.
    if (levelId.empty() || !levelCollection_->GetItemById(levelId)) {
        TagLogger::LogError(LogTag::Gameplay, fmt::format("Level not found! Not found level id = [{}]", levelId));
        return;
    }
    IncrementAndSaveTotalAttempts();
}

void GamePlayerActionsDispatcher::Dispose() {
    colorActions_.clear();
    // The pointer is kept, so `TotalPlaytime` still answers after the level ends. The colour
    // entries are gone by then, and their getters throw.
    if (timeCounter_) timeCounter_->Dispose();
    subscriptions_.Clear();
}

void GamePlayerActionsDispatcher::TryToIncrementMoveCounter(const MoveData& movedData) {
    using enum PolyominoGamePosition;
    if (gameStateModel_->State.Value() != GameState::Playing || movedData.newPosition != Grid) return;
    // Putting a piece back where it was is no move: from place 5 to 5 counts nothing, from 5 to 9
    // counts one.
    if (movedData.pastPosition == Grid && movedData.pastGridIndex == movedData.newGridIndex) return;

    // A selected colour without an entry, such as when none is chosen, adds to the level's total
    // only.
    if (const auto color = colorActions_.find(gameStateModel_->ColorIndex.Value()); color != colorActions_.end())
        ++color->second.actions;
    IncrementAndSaveTotalActionsInProfile();
}

float GamePlayerActionsDispatcher::TotalPlaytime() const {
    // With 120 seconds stored and 35.5 on the counter, this gives 155.5.
    return startPlaytime_ + (timeCounter_ ? static_cast<float>(timeCounter_->CurrentTime()) : 0);
}

void GamePlayerActionsDispatcher::UpdatePuzzleLevelPlaytime() {
    if (!HasBegun()) return;
    // Assigns the full total and adds nothing to the stored one, so saving many times in one
    // attempt does not count time twice.
    ChangeLevelProgress([&](PuzzleLevelProgress& level) { level.totalPlaytime = TotalPlaytime(); });
}

void GamePlayerActionsDispatcher::UpdatePuzzleCompleteTime() {
    if (!HasBegun()) return;
    ChangePuzzleProgress([&](PuzzleProgress& puzzle, PuzzleLevelProgress&) {
        puzzle.puzzleFinishUnix = TimestampHelper::ToUnixTimestamp(clock_->LocalNow());
    });
}

// True in every state but `Initialization`, a won level included, so the final time can still be
// saved after the win.
bool GamePlayerActionsDispatcher::HasBegun() const {
    return gameStateModel_->State.Value() != GameState::Initialization;
}

void GamePlayerActionsDispatcher::IncrementAndSaveTotalAttempts() {
    if (!saveToProfile_) {
        ++totalLevelEntries_;
        return;
    }
    ChangeLevelProgress([&](PuzzleLevelProgress& level) {
        // Taken once per attempt as the base for `TotalPlaytime`. Reading it again later would
        // count this attempt's saved time twice.
        startPlaytime_ = level.totalPlaytime;
        totalPlayerActions_ = level.totalPlayerActions;
        totalLevelEntries_ = ++level.totalLevelAttempts;
    });
    TagLogger::Log(LogTag::Gameplay, fmt::format("Total attempts: {}", totalLevelEntries_));
}

void GamePlayerActionsDispatcher::IncrementAndSaveTotalActionsInProfile() {
    if (!saveToProfile_) {
        ++totalPlayerActions_;
        return;
    }
    ChangeLevelProgress([&](PuzzleLevelProgress& level) { totalPlayerActions_ = ++level.totalPlayerActions; });
    TagLogger::Log(LogTag::Gameplay, fmt::format("Total actions: {}", totalPlayerActions_));
}

void GamePlayerActionsDispatcher::OnAppFocusChanged(bool hasFocus) {
    if (!hasFocus) {
        // Pauses before saving, so the stored time is the one at which the counter stands while
        // the app is away.
        timeCounter_->PauseTimer();
        UpdatePuzzleLevelPlaytime();
    } else if (gameStateModel_->State.Value() != GameState::Win) {
        timeCounter_->ContinueTimer();
    }
}

void GamePlayerActionsDispatcher::OnColorChanged(int colorIndex) {
    // Index 0 changes nothing: the colour that was running keeps running.
    if (colorIndex == 0) return;
    // At most one colour runs after this. Going from 1 to 3 pauses 1 and starts 3, and an index
    // without an entry pauses them all.
    for (auto& [color, counts] : colorActions_)
        color == colorIndex ? counts.playtime.ContinueTimer() : counts.playtime.PauseTimer();
}

}  // namespace quillon
