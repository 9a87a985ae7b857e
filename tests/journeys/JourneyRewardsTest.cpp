#include <map>
#include <set>

#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A player past the tutorials, winning levels of the journey's puzzles.
class JourneyRewardsTest : public PlayJourney {
protected:
    void SetUp() override {
        StartPastTutorial();
        Watch();
    }

    void Watch() {
        opened = Get<INavigation>()->OnOpenWindowHandler.Subscribe([this](Route route) {
            for (const Route popup :
                 {NavigationRoutes::LobbyLevelCompletePopup, NavigationRoutes::ReceiveNewPuzzlePopUp,
                  NavigationRoutes::LobbyRewardPopup, NavigationRoutes::CompletePuzzlePopup}) {
                if (route == popup) windows.push_back(std::string(route.Path));
            }
        });
    }

    /// Plays every popup of the lobby to its end, collecting each new puzzle, until the lobby takes input.
    void PlayPopups() {
        StepUntil("the lobby's input", [this] {
            ShootFirstOfEach();
            if (IsOpen(NavigationRoutes::ReceiveNewPuzzlePopUp) && CanPress("Collect")) Tap("Collect");
            return !IsOpen(NavigationRoutes::ReceiveNewPuzzlePopUp) && CanPress("Play");
        });
    }

    /// Frames from the start, the middle and the end of the first showing of each popup.
    void ShootFirstOfEach() {
        if (windows.empty()) return;
        const std::string& newest = windows.back();
        if (shot.contains(newest) && shot[newest] < 0) return;
        const int frame = shot[newest]++;
        if (std::set{3, 25, 50, 75, 100, 130, 165}.contains(frame)) {
            std::string name = newest;
            std::ranges::replace(name, ' ', '-');
            Screenshot(name + "-" + std::to_string(frame));
        }
        if (frame > 170) shot[newest] = -1;
    }

    bool CanPress(std::string_view name) {
        const auto node = Find(name);
        return node && node->button.value_or(false);
    }

    /// Wins the next unwon level of the catalogue's puzzles.
    void WinNext() {
        for (const auto& puzzle : Get<LobbyLevelsModel>()->PuzzlesInProgress()) {
            if (WinNextOf(puzzle->PuzzleLevel->id)) return;
        }
        for (const auto& puzzle : Get<LobbyLevelsModel>()->PuzzlesNotStarted()) {
            if (WinNextOf(puzzle->PuzzleLevel->id)) return;
        }
        FAIL() << "Nothing left to win";
    }

    bool WinNextOf(const std::string& puzzleId) {
        const auto puzzle = Get<LobbyLevelsModel>()->GetPuzzleData(puzzleId);
        for (int level = 1; level <= puzzle->PuzzleLevel->levelsCount; ++level) {
            if (SavedLevel(puzzleId, level).isComplete) continue;
            OpenLevel(puzzleId, level);
            WinLevelByCheat();
            return true;
        }
        return false;
    }

    int Checkpoint() { return Get<LobbyJourneyModel>()->GetProgressLevel(); }
    const JourneyLevelData& Checkpoint(int index) { return *Get<JourneyLevelCollection>()->JourneyLevels().at(index); }

    std::vector<std::string> windows;
    /// Frames since each popup opened, or -1 once it has been shot.
    std::map<std::string, int> shot;
    Subscription opened;
};

constexpr auto LevelComplete = "Lobby Level Complete Popup";
constexpr auto NewPuzzle = "Receive New Puzzle Popup";
constexpr auto Gift = "Lobby Reward Popup";

TEST_F(JourneyRewardsTest, WinningLevelsMovesTheJourneyWithItsPopupsInOrder) {
    PlayPopups();
    EXPECT_THAT(windows, IsEmpty());
    const auto& checkpoints = Get<JourneyLevelCollection>()->JourneyLevels();
    ASSERT_GE(checkpoints.size(), 4U);

    for (std::size_t next = 1; next < 4; ++next) {
        const JourneyLevelData& checkpoint = *checkpoints[next];
        const int hintsBefore = HintBalance();
        const std::size_t puzzlesBefore = Get<LobbyLevelsModel>()->TotalPuzzlesUnlocked();
        while (Checkpoint() != checkpoint.levelOrder) {
            windows.clear();
            WinNext();
            PlayPopups();
        }
        std::vector<std::string> expected{LevelComplete};
        expected.insert(expected.end(), checkpoint.levelReward.puzzleReward.size(), NewPuzzle);
        if (checkpoint.levelReward.giftRewards.hints > 0) expected.emplace_back(Gift);
        EXPECT_THAT(windows, ElementsAreArray(expected)) << "at checkpoint " << checkpoint.levelOrder;
        EXPECT_EQ(HintBalance(), hintsBefore + checkpoint.levelReward.giftRewards.hints);
        EXPECT_EQ(Get<LobbyLevelsModel>()->TotalPuzzlesUnlocked(),
                  puzzlesBefore + checkpoint.levelReward.puzzleReward.size());
    }
}

}  // namespace
}  // namespace quillon
