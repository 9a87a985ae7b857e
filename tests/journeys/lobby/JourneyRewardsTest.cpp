/*
 * Plays the lobby's journey through its rewards and checks that popups, hints and unlocked puzzles
 * agree with the checkpoint data. Watch records the journey's popups in windows as they open,
 * PlayPopups steps through them while taking screenshots, and the tests compare the record and the
 * hint balance with the checkpoint rows or with what OwedFor answers. Most cases write won levels
 * straight into the profile with SaveWon, quit, and start again so that the journey has to catch
 * up. The last suite copies a save that is behind, kills the game at chosen frames and checks that
 * the next start ends with the same rewards.
 */
#include <filesystem>
#include <map>
#include <set>

#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyJourneyModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "tests/support/PlayJourney.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// These are compared with the route paths that Watch records, so they must match the Path of their
// routes to the letter.
constexpr auto LevelComplete = "Lobby Level Complete Popup";
constexpr auto NewPuzzle = "Receive New Puzzle Popup";
constexpr auto Gift = "Lobby Reward Popup";

/// A player past the tutorials, winning levels of the journey's puzzles.
class JourneyRewardsTest : public PlayJourney {
protected:
    void SetUp() override {
        StartPastTutorial();
        Watch();
    }

    // Subscribes to the navigation of the game now running, so a test calls it again after each
    // restart whose popups it wants to record. Routes outside the list, such as the daily
    // calendar's, are left out, which lets the tests compare windows with the journey's popups
    // alone.
    void Watch() {
        opened = Get<INavigation>()->OnOpenWindowHandler.Subscribe([this](Route route) {
            for (const Route popup :
                 {NavigationRoutes::LobbyLevelCompletePopup, NavigationRoutes::ReceiveNewPuzzlePopUp,
                  NavigationRoutes::LobbyRewardPopup, NavigationRoutes::CompletePuzzlePopup}) {
                if (route == popup) windows.push_back(std::string(route.Path));
            }
        });
    }

    // Hides the base method, to hand it the screenshots as a callback.
    void PlayPopups() {
        PlayJourney::PlayPopups([this] { ShootFirstOfEach(); });
    }

    /// Frames from the start, the middle and the end of the first showing of each popup.
    void ShootFirstOfEach() {
        // Nothing recorded means nothing to shoot; this also holds after a restart without Watch,
        // once windows is empty.
        if (windows.empty()) return;
        const std::string& newest = windows.back();
        if (shot.contains(newest) && shot[newest] < 0) return;
        // A popup not yet in the map starts at 0, so its first call reads frame 0 and leaves 1
        // behind. Once a call reads 171 the entry becomes -1, and the check above turns away later
        // showings of the same popup.
        const int frame = shot[newest]++;
        if (std::set{3, 25, 50, 75, 100, 130, 165}.contains(frame)) {
            std::string name = newest;
            std::ranges::replace(name, ' ', '-');
            Screenshot(name + "-" + std::to_string(frame));
        }
        if (frame > 170) shot[newest] = -1;
    }

    /// The hints of the journey's gifts and the start, leaving out the calendar's, which opens once enough levels are
    /// won.
    int JourneyHints() { return HintBalance() - DailyHintsGiven(); }

    /// Wins the next unwon level of the catalogue's puzzles.
    void WinNext() {
        // Puzzles already begun come first, then untouched ones. A begun puzzle whose levels are
        // all won answers false and the search goes on. Returning right after a win also keeps the
        // loop from walking on over a list that the win may have changed.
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
        // Levels count from 1 here, while SaveWon indexes the ids from 0. With levels 1 and 2
        // saved as complete, level 3 is opened and won; with none left the method answers false
        // and opens nothing.
        for (int level = 1; level <= puzzle->PuzzleLevel->levelsCount; ++level) {
            if (SavedLevel(puzzleId, level).isComplete) continue;
            OpenLevel(puzzleId, level);
            WinLevelByCheat();
            return true;
        }
        return false;
    }

    int Checkpoint() { return Get<LobbyJourneyModel>()->GetProgressLevel(); }

    /// Saves the first `levels` levels of each puzzle as won, as a restored backup might, with no popup shown.
    void SaveWon(std::initializer_list<std::pair<std::string, int>> won) {
        auto progression = Get<IUserProfile>()->GetGenericPuzzlesProgression();
        for (const auto& [puzzleId, levels] : won) {
            // Both lookups use at(), so an unknown puzzle or more levels than it has throws
            // instead of saving something odd.
            const auto& ids = Get<PuzzleCollection>()->Puzzles.at(puzzleId)->levellsIDs;
            PuzzleProgress progress{.puzzleId = puzzleId, .lastPlayUnix = 1};
            for (int level = 0; level < levels; ++level)
                progress.partLevelProgress.push_back({.levelId = ids.at(level), .isComplete = true});
            LevelProgressHelper::SetPuzzleProgress(progression, progress);
        }
        Get<IUserProfile>()->SetGenericPuzzlesProgression(progression);
    }

    bool Owns(const std::string& puzzleId) {
        const auto puzzle = Get<LobbyLevelsModel>()->GetPuzzleData(puzzleId);
        // A puzzle counts as owned when the lobby's model has data for it; null means it does not.
        return puzzle != nullptr;
    }

    std::vector<std::string> windows;
    /// Frames since each popup opened, or -1 once it has been shot.
    std::map<std::string, int> shot;
    // Declared after windows, so it is destroyed before the list its callback writes to.
    Subscription opened;
};

TEST_F(JourneyRewardsTest, WinningLevelsMovesTheJourneyWithItsPopupsInOrder) {
    PlayPopups();
    EXPECT_THAT(windows, IsEmpty());
    const auto& checkpoints = Get<JourneyLevelCollection>()->JourneyLevels();
    // The loop below reads rows 1 to 3; row 0 is where the player starts.
    ASSERT_GE(checkpoints.size(), 4U);

    for (std::size_t next = 1; next < 4; ++next) {
        const JourneyLevelData& checkpoint = *checkpoints[next];
        const int hintsBefore = JourneyHints();
        const std::size_t puzzlesBefore = Get<LobbyLevelsModel>()->TotalPuzzlesUnlocked();
        while (Checkpoint() != checkpoint.levelOrder) {
            // Cleared before each win, so that after the loop windows holds just the popups of the
            // win that reached the checkpoint. If two wins are needed, those of the first are
            // dropped.
            windows.clear();
            WinNext();
            PlayPopups();
        }
        std::vector<std::string> expected{LevelComplete};
        // One popup for each puzzle granted, between the level's own popup and the gift. A
        // checkpoint without hints shows no gift popup.
        expected.insert(expected.end(), checkpoint.levelReward.puzzleReward.size(), NewPuzzle);
        if (checkpoint.levelReward.giftRewards.hints > 0) expected.emplace_back(Gift);
        EXPECT_THAT(windows, ElementsAreArray(expected)) << "at checkpoint " << checkpoint.levelOrder;
        EXPECT_EQ(JourneyHints(), hintsBefore + checkpoint.levelReward.giftRewards.hints);
        EXPECT_EQ(Get<LobbyLevelsModel>()->TotalPuzzlesUnlocked(),
                  puzzlesBefore + checkpoint.levelReward.puzzleReward.size());
    }
}

TEST_F(JourneyRewardsTest, ASaveSeveralCheckpointsBehindPlaysThemAll) {
    SaveWon({{"sailboat", 4}, {"fox", 2}});
    const int hints = JourneyHints();
    // Four levels of one puzzle and two of the other make the six won levels asked about here.
    const Owed owed = OwedFor(6);
    ASSERT_GE(owed.popups.size(), 3U);
    Quit();
    StartPastTutorial();
    Watch();
    PlayPopups();

    EXPECT_THAT(windows, ElementsAreArray(owed.popups));
    EXPECT_EQ(Checkpoint(), owed.checkpoint);
    EXPECT_EQ(JourneyHints(), hints + owed.hints);
    for (const auto& puzzle : owed.puzzles) EXPECT_TRUE(Owns(puzzle)) << puzzle;

    // A second start on the same save: with the checkpoints noted, there must be neither popups
    // nor hints.
    windows.clear();
    Quit();
    StartPastTutorial();
    Watch();
    PlayPopups();
    EXPECT_THAT(windows, IsEmpty()) << "the rewards came twice";
    EXPECT_EQ(JourneyHints(), hints + owed.hints);
}

TEST_F(JourneyRewardsTest, AnImprovedPictureFliesToTheGallery) {
    SaveWon({{"sailboat", 4}});
    Quit();
    StartPastTutorial();
    Watch();
    PlayPopups();
    // Drops the journey's popups, so that the final check sees just the one opened by the brush.
    windows.clear();
    Tap("Brush");
    StepUntilOpen(NavigationRoutes::CompletePuzzlePopup);
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 60 || frame == 5) Screenshot("Complete-Puzzle-Popup-" + std::to_string(frame));
        Step();
    }
    Tap("Collect");
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 25) Screenshot("Complete-Puzzle-Popup-flight");
        Step();
    }
    // The popup stays open during the flight, so its closing marks the end.
    StepUntil("the picture's flight", [this] { return !IsOpen(NavigationRoutes::CompletePuzzlePopup); });
    EXPECT_THAT(windows, ElementsAre("Complete Puzzle Popup"));
}

/// A game stopped after a gift was given and before the journey noted it: the next start shows the checkpoint
/// again, and gives nothing more.
TEST_F(JourneyRewardsTest, AGiftWhoseNoteWasLostIsNotGivenAgain) {
    SaveWon({{"sailboat", 2}});
    const int hints = JourneyHints();
    const Owed owed = OwedFor(2);
    ASSERT_GT(owed.hints, 0);
    // Taken after the levels are saved but before the restart that pays for them, so its journey
    // fields still stand at the old checkpoint.
    const GenericPuzzlesProgression behind = Get<IUserProfile>()->GetGenericPuzzlesProgression();
    Quit();
    // Watch is left out here, so windows cannot pick up this first, rightful gift; the Gift found
    // at the end comes from the third start.
    StartPastTutorial();
    PlayPopups();
    ASSERT_EQ(JourneyHints(), hints + owed.hints);

    GenericPuzzlesProgression lost = Get<IUserProfile>()->GetGenericPuzzlesProgression();
    // Puts back the journey's own notes and nothing else: the won levels and the hints already
    // given stay.
    lost.previousLevel = behind.previousLevel;
    lost.currentLevel = behind.currentLevel;
    lost.receivedRewardsInfo = behind.receivedRewardsInfo;
    Get<IUserProfile>()->SetGenericPuzzlesProgression(lost);
    Quit();
    StartPastTutorial();
    Watch();
    PlayPopups();
    EXPECT_THAT(windows, Contains(Gift));
    EXPECT_EQ(Checkpoint(), owed.checkpoint);
    EXPECT_EQ(JourneyHints(), hints + owed.hints);
}

/// Turns every grant down, as a full or broken inventory would.
struct RefusingBoosters : IBoosterHandlerService, TaskOwner {
    Task<bool> GiveHintsAsync(int, std::string, std::string) override { return Refuse(); }
    Task<bool> GiveBoosterAsync(std::string, int, std::string) override { return Refuse(); }
    Task<BoosterInfo> GetBoosterAsync(std::string id) override { return None(std::move(id)); }

    Task<bool> Refuse() { co_return false; }
    // Takes the id by value, so that the coroutine keeps its own copy however late it runs. The
    // answer carries that id and default values otherwise.
    Task<BoosterInfo> None(std::string id) { co_return BoosterInfo{.ID = std::move(id)}; }
};

TEST_F(JourneyRewardsTest, ARefusedGiftIsOwedWhileTheJourneyMovesOnAndIsGivenOnceAtTheNextStart) {
    SaveWon({{"sailboat", 2}});
    const int hints = HintBalance();
    const Owed owed = OwedFor(2);
    ASSERT_GT(owed.hints, 0);
    Quit();
    // Set while the game is stopped, since bindings take effect at the next start.
    extraBindings = [](Container& container) {
        container.Bind<IBoosterHandlerService>().ToInstance(std::make_shared<RefusingBoosters>()).AsOverride();
    };
    StartPastTutorial();
    PlayPopups();
    EXPECT_EQ(Checkpoint(), owed.checkpoint);
    EXPECT_EQ(HintBalance(), hints);
    // The checkpoint has moved on although the hints were refused, so this entry is what lets a
    // later start pay them.
    EXPECT_THAT(*Get<IUserProfile>()->GetGenericPuzzlesProgression().receivedRewardsInfo.owedGifts,
                ElementsAre(owed.checkpoint));
    EXPECT_THAT(errors.Take(), IsEmpty());

    Quit();
    // Without the extra binding the next start uses the game's own booster service again, on the
    // same save.
    extraBindings = {};
    StartPastTutorial();
    PlayPopups();
    EXPECT_EQ(Checkpoint(), owed.checkpoint);
    EXPECT_EQ(HintBalance(), hints + owed.hints);
}

/// The save as it stands when the game stops, before the journey has caught up with it. The kills are shared out
/// over a few tests, which run side by side.
class KilledDuringRewardsTest : public JourneyRewardsTest, public testing::WithParamInterface<int> {
public:
    static constexpr int Shares = 3;

protected:
    void SetUp() override {
        // The order matters: the hints are read before any reward is paid, and the folder is
        // copied after quitting, so the copy holds the three won levels with the journey still
        // behind.
        JourneyRewardsTest::SetUp();
        SaveWon({{"sailboat", 3}});
        hints = JourneyHints();
        owed = OwedFor(3);
        Quit();
        std::filesystem::copy(options.dataFolder, behind / "data", std::filesystem::copy_options::recursive);
    }

    void Restore() {
        // Lets Restore be called both right after SetUp, which has already quit, and while a game
        // is running.
        if (driver) Quit();
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::copy(behind / "data", options.dataFolder, std::filesystem::copy_options::recursive);
        StartPastTutorial();
    }

    /// Plays the popups for that many frames, and answers the frames at which the save changed.
    std::vector<int> PlayFor(int frames) {
        std::vector<int> changes;
        std::string last;
        for (int frame = 0; frame < frames; ++frame) {
            CollectWhatIsOffered();
            Step();
            const auto saved = Get<IUserProfile>()->GetGenericPuzzlesProgression();
            // The state is reduced to a text of three numbers, and a frame counts as a change when
            // the text differs from the one before. Frame 0 is left out because it has only the
            // empty text to differ from.
            const std::string now = std::to_string(saved.currentLevel) + "/" +
                                    std::to_string(saved.receivedRewardsInfo.passedChapterId) + "/" +
                                    std::to_string(Get<LobbyLevelsModel>()->TotalPuzzlesUnlocked());
            if (now != last && frame > 0) changes.push_back(frame);
            last = now;
        }
        return changes;
    }

    TempDir behind;
    int hints = 0;
    Owed owed;
};

TEST_P(KilledDuringRewardsTest, NoRewardIsLostOrDoubled) {
    Restore();
    // Just before and after each change to the save, and in the middle of each popup.
    std::set<int> kills;
    // A change seen at frame 100 gives kills at 60, 99 and 101. PlayFor(99) stops after frame 98,
    // before the change, while PlayFor(101) plays frame 100 and so includes it.
    for (const int change : PlayFor(600)) kills.insert({change - 40, change - 1, change + 1});
    ASSERT_GE(kills.size(), 6U) << "the rewards were not played";

    int index = 0;
    for (const int kill : kills) {
        // Negative kills are skipped before index moves. Of the kills 60, 99, 101 and 160, share 0
        // takes the first and the fourth. Each share finds the list by its own run, so together
        // they cover it when those runs agree.
        if (kill < 0 || index++ % Shares != GetParam()) continue;
        Restore();
        PlayFor(kill);
        Kill();
        StartPastTutorial();
        PlayPopups();
        EXPECT_EQ(Checkpoint(), owed.checkpoint) << "killed at frame " << kill;
        EXPECT_EQ(JourneyHints(), hints + owed.hints) << "killed at frame " << kill;
        for (const auto& puzzle : owed.puzzles) EXPECT_TRUE(Owns(puzzle)) << puzzle << ", killed at frame " << kill;
    }
}

// Range leaves out its end, so the shares are 0, 1 and 2, the possible remainders above.
INSTANTIATE_TEST_SUITE_P(Share, KilledDuringRewardsTest, testing::Range(0, KilledDuringRewardsTest::Shares));

}  // namespace
}  // namespace quillon
