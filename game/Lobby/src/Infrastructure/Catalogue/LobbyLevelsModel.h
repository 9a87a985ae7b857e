#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyProgressData.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelData.h"

namespace quillon {

class IUnbiasedTime;
class JourneyLevelCollection;
class LobbyJourneyModel;
class LobbyPuzzleImageModel;
class LobbyVersionModel;
class PuzzleCollection;
class Random;
struct GameSettings;

/// The puzzles that the player has, in the four groups that the lobby shows.
class LobbyLevelsModel {
public:
    LobbyLevelsModel(std::shared_ptr<PuzzleCollection> puzzleCollection,
                     std::shared_ptr<JourneyLevelCollection> journeyLevelCollection,
                     std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel,
                     std::shared_ptr<LobbyVersionModel> lobbyVersionModel, std::shared_ptr<IUserProfile> userProfile,
                     std::shared_ptr<LobbyPuzzleImageModel> lobbyPuzzleImageModel,
                     std::shared_ptr<IUnbiasedTime> unbiasedTime, std::shared_ptr<GameSettings> gameSettings,
                     std::shared_ptr<Random> random);

    Event<> OnAllPuzzleGroupsUpdated;

    /// Builds the catalogue, once in a run. The journey must have been initialised.
    void Init();
    bool Inited() const { return inited_; }

    /// Limited ones first, then those of later checkpoints.
    const LobbyPuzzles& PuzzlesNotStartedNew() const { return puzzlesNotStartedNew_; }
    /// In a weighted random order.
    const LobbyPuzzles& PuzzlesNotStarted() const { return puzzlesNotStarted_; }
    /// Both have the latest first. A puzzle that is being played again is in both.
    const LobbyPuzzles& PuzzlesInProgress() const { return puzzlesInProgress_; }
    const LobbyPuzzles& PuzzlesComplete() const { return puzzlesComplete_; }

    /// Nothing is left to play, and the journey has nothing more to give.
    bool IsAllLevelsComplete() const;
    /// The sum of the groups' sizes.
    int TotalPuzzlesUnlocked() const;

    /// Null unless the player has that puzzle.
    LobbyPuzzlePtr GetPuzzleData(std::string_view puzzleId) const;
    LobbyProgressData GetProgressData(const LobbyPuzzlePtr& puzzleData) const;
    static bool IsPuzzleInProgress(const LobbyPuzzleData& puzzleData) {
        return puzzleData.IsStarted() && !puzzleData.IsComplete();
    }

    /// Both offer puzzles: they give those that are available and not yet the player's, and stamp each with its
    /// unlock date the first time.
    LobbyPuzzles GetUnlockedChapterPuzzles(int levelOrder);
    LobbyPuzzles GenerateNewPuzzleDataByName(const std::vector<std::string>& puzzleIds, bool isLimited);
    /// Makes offered puzzles the player's.
    void UnlockNewPuzzles(const LobbyPuzzles& puzzles);

    /// Brings a puzzle up to date with its saved progress. Its thumbnail follows later.
    void UpdateProgress(const LobbyProgressData& progressData, bool updateImages, bool updateGroups);
    /// Never fails: the puzzle's status says what came of it.
    Task<> UpdatePuzzleImage(const LobbyProgressData& progressData, bool reloadIfFailed);
    /// Lets every thumbnail that has failed be asked for again.
    void UpdateNotLoadedPuzzles();

private:
    using Ids = std::vector<std::string>;

    Ids GetAvailableByProgressPuzzleNames(int progressId, bool onlyCurrentIndex) const;
    Ids GetAllAvailablePuzzleNames(Ids byProgress) const;
    std::vector<std::shared_ptr<PuzzleLevel>> GetAvailablePuzzleConfigs(const Ids& ids) const;
    bool IsPuzzleAvailable(const PuzzleLevel& row) const;

    LobbyPuzzlePtr GeneratePuzzleData(const std::shared_ptr<PuzzleLevel>& row, bool isNewPuzzle, bool isLimited) const;
    void UpdatePuzzleProgressData(LobbyPuzzleData& puzzle, const PuzzleProgress& progress) const;
    bool IsNewPuzzle(const PuzzleProgress& progress) const;
    std::int64_t NowUnix() const;

    void FilterPuzzlesByGroups(const LobbyPuzzles& inCatalogueOrder);
    void UpdatePuzzleGroups(const LobbyPuzzlePtr& puzzle);
    void SortNewNotStartedPuzzles();

    std::shared_ptr<PuzzleCollection> puzzleCollection_;
    std::shared_ptr<JourneyLevelCollection> journeyLevelCollection_;
    std::shared_ptr<LobbyJourneyModel> lobbyJourneyModel_;
    std::shared_ptr<LobbyVersionModel> lobbyVersionModel_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<LobbyPuzzleImageModel> lobbyPuzzleImageModel_;
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<GameSettings> gameSettings_;
    std::shared_ptr<Random> random_;

    /// Offered, and not yet unlocked.
    std::map<std::string, LobbyPuzzlePtr, std::less<>> tempGeneratedPuzzles_;
    std::map<std::string, LobbyPuzzlePtr, std::less<>> interactablePuzzles_;
    LobbyPuzzles puzzlesNotStartedNew_, puzzlesNotStarted_, puzzlesInProgress_, puzzlesComplete_;
    bool inited_ = false;
    std::vector<std::shared_ptr<JourneyLevelData>> chapterList_;
};

}  // namespace quillon
