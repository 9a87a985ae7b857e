/*
 * Holds the lobby's catalogue of puzzles and keeps it in line with the player's progress. Init
 * collects ids from journey, daily rewards and earlier play, drops rows that cannot be shown, and
 * wraps the rest as shared puzzle objects that the groups are then made from. Newly won puzzles
 * wait in tempGeneratedPuzzles_ until UnlockNewPuzzles moves them into interactablePuzzles_. Later
 * changes come through UpdateProgress, which refreshes the same shared objects in place.
 */
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

#include <algorithm>

#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Helpers/src/Infrastructure/TimestampHelper.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyVersionModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleImageModel.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

namespace {

bool Names(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The mean over the puzzle's level count, not over the saved parts, so a part without a record
// counts as zero. With four levels and saved amounts of 1, 0.5 and -1, the result is 1.5 / 4 =
// 0.375. A count of zero or less gives 0 and avoids the division.
float ProgressOf(const PuzzleProgress& progress, int levelsCount) {
    if (levelsCount <= 0) return 0;
    float sum = 0;
    for (const auto& level : progress.partLevelProgress) sum += std::max(level.GetProgressAmount(), 0.0F);
    return sum / static_cast<float>(levelsCount);
}

}  // namespace

LobbyLevelsModel::LobbyLevelsModel(std::shared_ptr<PuzzleCollection> puzzleCollection,
                                   std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                                   std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                                   std::shared_ptr<LobbyVersionModel> lobbyVersionModel,
                                   std::shared_ptr<IUserProfile> userProfile,
                                   std::shared_ptr<LobbyPuzzleImageModel> lobbyPuzzleImageModel,
                                   std::shared_ptr<IUnbiasedTime> unbiasedTime,
                                   std::shared_ptr<GameSettings> gameSettings, std::shared_ptr<Random> random)
    : puzzleCollection_(std::move(puzzleCollection)),
      journeyLevelCollection_(std::move(journeyLevelCollection)),
      lobbyJourneyModel_(std::move(lobbyJourneyModel)),
      lobbyVersionModel_(std::move(lobbyVersionModel)),
      userProfile_(std::move(userProfile)),
      lobbyPuzzleImageModel_(std::move(lobbyPuzzleImageModel)),
      unbiasedTime_(std::move(unbiasedTime)),
      gameSettings_(std::move(gameSettings)),
      random_(std::move(random)) {}

void LobbyLevelsModel::Init() {
    if (inited_) return;
    // Must be filled before the ids are gathered and the puzzles made, as both search it.
    chapterList_ = journeyLevelCollection_->JourneyLevels();

    const auto ids =
        GetAllAvailablePuzzleNames(GetAvailableByProgressPuzzleNames(lobbyJourneyModel_->GetProgressLevel(), false));
    const auto limited = userProfile_->GetGenericData().dailyRewardProgression.LimitedCollectedPuzzles;
    LobbyPuzzles puzzles;
    for (const auto& row : GetAvailablePuzzleConfigs(ids)) {
        // The same id can come from a chapter and from a daily reward; the first one wins.
        if (interactablePuzzles_.contains(row->id)) continue;
        // Passing false for a new puzzle leaves its saved unlock date alone, so starting the lobby
        // does not make old puzzles new again.
        puzzles.push_back(GeneratePuzzleData(row, false, Names(*limited, row->id)));
        interactablePuzzles_.emplace(row->id, puzzles.back());
    }
    FilterPuzzlesByGroups(puzzles);
    inited_ = true;
}

bool LobbyLevelsModel::IsAllLevelsComplete() const {
    // Compares sizes alone, so it relies on puzzlesComplete_ holding catalogue puzzles, each one
    // once.
    return interactablePuzzles_.size() == puzzlesComplete_.size() && lobbyJourneyModel_->IsLastCheckpoint();
}

LobbyPuzzlePtr LobbyLevelsModel::GetPuzzleData(std::string_view puzzleId) const {
    const auto found = interactablePuzzles_.find(puzzleId);
    return found == interactablePuzzles_.end() ? nullptr : found->second;
}

LobbyProgressData LobbyLevelsModel::GetProgressData(const LobbyPuzzlePtr& puzzleData) const {
    return LobbyDataExtension::GetProgressData(puzzleData, *userProfile_);
}

// These puzzles are offered, not yet in the catalogue; UnlockNewPuzzles puts them there.
LobbyPuzzles LobbyLevelsModel::GetUnlockedChapterPuzzles(int levelOrder) {
    return GenerateNewPuzzleDataByName(GetAvailableByProgressPuzzleNames(levelOrder, true), false);
}

LobbyPuzzles LobbyLevelsModel::GenerateNewPuzzleDataByName(const Ids& puzzleIds, bool isLimited) {
    LobbyPuzzles offered;
    for (const auto& row : GetAvailablePuzzleConfigs(puzzleIds)) {
        if (interactablePuzzles_.contains(row->id)) continue;
        // Creates an empty slot at first. A later call for a puzzle still waiting gets the same
        // object back, so its unlock date is not stamped again, and isLimited then has no effect.
        auto& puzzle = tempGeneratedPuzzles_[row->id];
        if (!puzzle) puzzle = GeneratePuzzleData(row, true, isLimited);
        offered.push_back(puzzle);
    }
    return offered;
}

void LobbyLevelsModel::UnlockNewPuzzles(const LobbyPuzzles& puzzles) {
    for (const auto& puzzle : puzzles) {
        const std::string& id = puzzle->PuzzleLevel->id;
        tempGeneratedPuzzles_.erase(id);
        // A puzzle already in the catalogue is not replaced, nor listed as new a second time.
        if (interactablePuzzles_.emplace(id, puzzle).second) puzzlesNotStartedNew_.push_back(puzzle);
    }
    SortNewNotStartedPuzzles();
    // Raised once, after the whole batch is in and sorted, so listeners do not see half of it.
    OnAllPuzzleGroupsUpdated.Raise();
}

void LobbyLevelsModel::UpdateProgress(const LobbyProgressData& progressData, bool updateImages, bool updateGroups) {
    // A copy, as a listener to the groups may replace the caller's.
    const LobbyProgressData kept = progressData;  // NOLINT(performance-unnecessary-copy-initialization)
    // The puzzle is refreshed first, so the steps below start from its new progress.
    UpdatePuzzleProgressData(*kept.PuzzleData, kept.PuzzleProgress);
    if (updateGroups) UpdatePuzzleGroups(kept.PuzzleData);
    if (updateImages) UpdatePuzzleImage(kept, false).Detach();
}

// Not a coroutine itself: the failed sprite is unloaded during the call, before the returned task
// is awaited. That clears the failed load ahead of the new request.
Task<> LobbyLevelsModel::UpdatePuzzleImage(const LobbyProgressData& progressData, bool reloadIfFailed) {
    const DlcResourceLink& link = progressData.PuzzleData->PuzzleLevel->pixelImageRes;
    if (reloadIfFailed && PuzzleLevel::IsSpriteLoadFailed(link)) PuzzleLevel::UnloadResource(link);
    return lobbyPuzzleImageModel_->UpdateSpriteAsync(progressData);
}

void LobbyLevelsModel::UpdateNotLoadedPuzzles() {
    lobbyPuzzleImageModel_->ResetAllFailLoadedPuzzles();
}

// With onlyCurrentIndex it gives the rewards of the one chapter with that order, or nothing if
// there is none, and leaves out daily rewards. Otherwise it gives those of the chapters up to and
// including that one, then the daily ones, and may repeat an id.
auto LobbyLevelsModel::GetAvailableByProgressPuzzleNames(int progressId, bool onlyCurrentIndex) const -> Ids {
    if (onlyCurrentIndex) {
        const auto found = std::ranges::find(chapterList_, progressId, &JourneyLevelData::levelOrder);
        return found == chapterList_.end() ? Ids() : (*found)->levelReward.puzzleReward;
    }

    Ids ids;
    for (const auto& checkpoint : chapterList_) {
        std::ranges::copy(checkpoint->levelReward.puzzleReward, std::back_inserter(ids));
        // Checked after the copy, so the matching chapter is included. With orders 1, 2, 3 and
        // progress 2, chapters 1 and 2 are taken; a progress that matches none takes all three.
        if (checkpoint->levelOrder == progressId) break;
    }
    const auto daily = userProfile_->GetGenericData().dailyRewardProgression;
    std::ranges::copy(daily.CommonCollectedPuzzles, std::back_inserter(ids));
    std::ranges::copy(daily.LimitedCollectedPuzzles, std::back_inserter(ids));
    return ids;
}

auto LobbyLevelsModel::GetAllAvailablePuzzleNames(Ids byProgress) const -> Ids {
    for (const auto& saved : userProfile_->GetGenericPuzzlesProgression().puzzlesProgresses) {
        // A puzzle once played stays in the catalogue even if no chapter or daily reward names it.
        if (saved.lastPlayUnix > 0 && !Names(byProgress, saved.puzzleId)) byProgress.push_back(saved.puzzleId);
    }
    return byProgress;
}

std::vector<std::shared_ptr<PuzzleLevel>> LobbyLevelsModel::GetAvailablePuzzleConfigs(const Ids& ids) const {
    auto rows = puzzleCollection_->GetItemsById(ids);
    // The null check must come first, as the availability test takes the row by reference.
    std::erase_if(rows, [this](const auto& row) { return !row || !IsPuzzleAvailable(*row); });
    return rows;
}

bool LobbyLevelsModel::IsPuzzleAvailable(const PuzzleLevel& row) const {
    return row.active && row.weight > 0 && !row.pixelImageRes.key.empty() && !row.finalImageRes.key.empty() &&
           lobbyVersionModel_->VersionLessOrEqual(row.minVersion);
}

// Although const, it writes to the saved progress: the puzzle gets a record there, and a new one
// is stamped with its unlock date before the record is stored.
LobbyPuzzlePtr LobbyLevelsModel::GeneratePuzzleData(const std::shared_ptr<PuzzleLevel>& row, bool isNewPuzzle,
                                                    bool isLimited) const {
    // The list is shared with the profile, which saves the record with the section's next change.
    auto progression = userProfile_->GetGenericPuzzlesProgression();
    auto progress = LevelProgressHelper::GetPuzzleProgress(progression, row->id);
    if (isNewPuzzle) progress.unlockDateUnix = NowUnix();
    LevelProgressHelper::SetPuzzleProgress(progression, progress);

    auto puzzle = std::make_shared<LobbyPuzzleData>();
    puzzle->PuzzleLevel = row;
    puzzle->IsLimited = isLimited;
    // Needs the row and IsLimited set above, as it reads both from the puzzle.
    UpdatePuzzleProgressData(*puzzle, progress);
    const auto chapter = std::ranges::find_if(
        chapterList_, [&](const auto& checkpoint) { return Names(checkpoint->levelReward.puzzleReward, row->id); });
    // The position in the chapter list, not the chapter's levelOrder. A puzzle that no chapter
    // rewards keeps the default.
    if (chapter != chapterList_.end()) puzzle->ChapterIndex = static_cast<int>(chapter - chapterList_.begin());
    return puzzle;
}

void LobbyLevelsModel::UpdatePuzzleProgressData(LobbyPuzzleData& puzzle, const PuzzleProgress& progress) const {
    const PuzzleLevel& row = *puzzle.PuzzleLevel;
    puzzle.UpdateProgress(IsNewPuzzle(progress), puzzle.IsLimited, ProgressOf(progress, row.levelsCount),
                          {progress.adToUnlockWatched, row.requireRewardedADS}, progress);
}

bool LobbyLevelsModel::IsNewPuzzle(const PuzzleProgress& progress) const {
    // With a label time of 100 and the clock at 1000, an unlock at 901 is still new and one at 900
    // is not.
    return NowUnix() - gameSettings_->newLabelsPuzzlesDurationSec < progress.unlockDateUnix;
}

// Both the unlock stamp and the test for new puzzles use this clock, so the two can be compared.
std::int64_t LobbyLevelsModel::NowUnix() const {
    return TimestampHelper::ToUnixTimestamp(unbiasedTime_->LocalNow());
}

}  // namespace quillon
