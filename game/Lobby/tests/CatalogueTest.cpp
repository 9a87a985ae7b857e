
/*
 * Tests the lobby's catalogue through its models: which puzzles belong to the player, how they are
 * grouped and ordered, and how the journey advances. The tests first fill the project's puzzles
 * and checkpoints and the saved profile, and then call InitModels, which builds the state that
 * they examine. Later changes to saved progress reach the groups through UpdateProgress.
 */
#include "engine/core/Random.h"
#include "engine/shell/IApplication.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyVersionModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/WeightedOrder.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using CatalogueTest = LobbyModelsTest;

TEST_F(CatalogueTest, HoldsWhatTheJourneyTheCalendarAndPlayHaveGiven) {
    // Four puzzles of the first checkpoint that must stay out although it has been reached, each
    // because of the one field changed here.
    AddPuzzle("off").active = false;
    AddPuzzle("weightless").weight = 0;
    AddPuzzle("blank").finalImageRes.key = "";
    AddPuzzle("future").minVersion = "1.0.0.1";
    AddCheckpoint({"first", "off", "weightless", "blank", "future"});
    AddCheckpoint({"second", "first"});
    // The third checkpoint lies beyond the current level 2, so `ahead` stays out, while `played`
    // comes in through its saved progress.
    AddCheckpoint({"ahead", "played"});
    AddPuzzle("daily");
    AddPuzzle("limited");
    profile->puzzles.currentLevel = 2;
    profile->generic.dailyRewardProgression.CommonCollectedPuzzles = {"daily", "withdrawn"};
    profile->generic.dailyRewardProgression.LimitedCollectedPuzzles = {"limited"};
    Win("played", 1);
    InitModels();
    // A second start must not add anything twice; the matchers below accept no extra entries.
    InitModels();

    EXPECT_THAT(Ids(Levels().PuzzlesNotStarted()), UnorderedElementsAre("first", "second", "daily", "limited"));
    EXPECT_THAT(Ids(Levels().PuzzlesInProgress()), ElementsAre("played"));
    EXPECT_EQ(Levels().GetPuzzleData("ahead"), nullptr);
    EXPECT_TRUE(Levels().GetPuzzleData("limited")->IsLimited);
    // `first` stands in two checkpoints and keeps the index of the earlier one. `daily` stands in
    // none, hence -1.
    EXPECT_EQ(Levels().GetPuzzleData("first")->ChapterIndex, 0);
    EXPECT_EQ(Levels().GetPuzzleData("daily")->ChapterIndex, -1);
}

TEST_F(CatalogueTest, GroupsHaveTheLatestFirstAndFollowProgress) {
    AddCheckpoint({"fresh", "early", "late", "replayed", "done"});
    Win("early", 1, 10);
    Win("late", 1, 30);
    Win("replayed", 0, 20);
    // With a completion date but no completion flag, this puzzle belongs to two groups at once: in
    // progress and complete.
    Saved("replayed").completeUnix = 5;
    Win("done", 4);
    Saved("done").isComplete = true;
    Saved("done").completeUnix = 7;
    InitModels();
    EXPECT_THAT(Ids(Levels().PuzzlesInProgress()), ElementsAre("late", "replayed", "early"));
    EXPECT_THAT(Ids(Levels().PuzzlesComplete()), ElementsAre("done", "replayed"));
    // One not started, three in progress and two complete make 6, although there are five puzzles,
    // because `replayed` counts twice.
    EXPECT_EQ(Levels().TotalPuzzlesUnlocked(), 6);
    EXPECT_FALSE(Levels().IsAllLevelsComplete());

    int updates = 0;
    const auto listening = Levels().OnAllPuzzleGroupsUpdated.Subscribe([&] { ++updates; });
    const auto refresh = [&](const char* id) {
        Levels().UpdateProgress(Levels().GetProgressData(Levels().GetPuzzleData(id)), false, true);
    };
    Win("fresh", 1, 40);
    refresh("fresh");
    EXPECT_THAT(Levels().PuzzlesNotStarted(), IsEmpty());
    EXPECT_THAT(Ids(Levels().PuzzlesInProgress()), ElementsAre("fresh", "late", "replayed", "early"));

    // The dates run from 50 for `fresh` to 53 for `replayed`. The first three go in front of
    // `done`, the latest first, while `replayed`, which was in the complete group already, keeps
    // its place at the end.
    for (std::int64_t date = 50; const char* id : {"fresh", "early", "late", "replayed"}) {
        Saved(id).isComplete = true;
        Saved(id).completeUnix = date++;
        refresh(id);
    }
    EXPECT_THAT(Levels().PuzzlesInProgress(), IsEmpty());
    EXPECT_THAT(Ids(Levels().PuzzlesComplete()), ElementsAre("late", "early", "fresh", "done", "replayed"));
    EXPECT_TRUE(Levels().IsAllLevelsComplete());
    // One update for the first win of `fresh` and one for each of the four completions.
    EXPECT_EQ(updates, 5);
}

TEST_F(CatalogueTest, AFullBoardThatWasNotWonIsNotDone) {
    AddCheckpoint({"fox"});
    Win("fox", 3);
    // The saved board has 2 entries out of a total of 2, so Progress comes to 1, yet the puzzle
    // only counts as done after the fourth win.
    Saved("fox").partLevelProgress.push_back(
        {.levelId = "fox_3", .data = {.grid = SharedList<std::string>{"a", "b"}, .total = 2}});
    InitModels();
    const auto fox = Levels().GetPuzzleData("fox");
    EXPECT_EQ(fox->Progress, 1);
    EXPECT_FALSE(fox->IsAllLevelsDone());

    Win("fox", 4);
    Levels().UpdateProgress(Levels().GetProgressData(fox), false, false);
    EXPECT_TRUE(fox->IsAllLevelsDone());
}

TEST_F(CatalogueTest, OfferedPuzzlesAreThePlayersOnlyOnceUnlocked) {
    Get<GameSettings>().newLabelsPuzzlesDurationSec = 60;
    AddCheckpoint({"owned"});
    AddCheckpoint({"owned", "near", "twin"});
    AddCheckpoint({"far"});
    AddPuzzle("limited");
    InitModels();

    const auto offered = Levels().GetUnlockedChapterPuzzles(2);
    ASSERT_THAT(Ids(offered), ElementsAre("near", "twin"));
    // The lists hold shared pointers, so this equality means that a second call returns the very
    // same puzzle objects, not new ones with equal content.
    EXPECT_EQ(Levels().GetUnlockedChapterPuzzles(2), offered);
    EXPECT_EQ(Levels().GetPuzzleData("near"), nullptr);
    // The offer alone already saves the unlock date, although the puzzle is not yet in the
    // catalogue.
    EXPECT_EQ(Saved("near").unlockDateUnix, StoppedTime::Now);
    EXPECT_TRUE(offered.front()->IsNew);
    EXPECT_FALSE(Levels().GetPuzzleData("owned")->IsNew);

    Levels().UnlockNewPuzzles(offered);
    Levels().UnlockNewPuzzles(Levels().GenerateNewPuzzleDataByName({"limited"}, true));
    Levels().UnlockNewPuzzles(Levels().GetUnlockedChapterPuzzles(3));
    // The limited puzzle leads although it was not the last to be unlocked. `far`, from the later
    // chapter, comes before `near` and `twin`, which keep their order.
    EXPECT_THAT(Ids(Levels().PuzzlesNotStartedNew()), ElementsAre("limited", "far", "near", "twin"));
    EXPECT_THAT(Levels().GetUnlockedChapterPuzzles(2), IsEmpty());
}

TEST_F(CatalogueTest, HeavyPuzzlesTendToComeFirstAndNoneIsLost) {
    AddPuzzle("heavy").weight = 3;
    AddCheckpoint({"light", "heavy"});
    InitModels();
    Random random(7);
    int heavyFirst = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        heavyFirst += static_cast<int>(Ids(InWeightedOrder(Levels().PuzzlesNotStarted(), random)).front() == "heavy");
    }
    // Against a weight of 1, a weight of 3 leads with a chance of 3 / (3 + 1), which is 750 of
    // 1000 draws. The fixed seed repeats the same draws in each run, and the tolerance covers
    // their scatter.
    EXPECT_NEAR(heavyFirst, 750, 50);

    // Each share is far below the one per cent that a draw can tell apart.
    LobbyPuzzles many;
    // Equal weights give each of the 300 puzzles a share of 1 / 300, about 0.33 per cent.
    for (int index = 0; index < 300; ++index) {
        many.push_back(std::make_shared<LobbyPuzzleData>());
        many.back()->PuzzleLevel = Levels().GetPuzzleData("light")->PuzzleLevel;
    }
    // Compares pointers, so each object has to come back exactly once even though all of them
    // share one level.
    EXPECT_TRUE(std::ranges::is_permutation(InWeightedOrder(many, random), many));
}

TEST_F(CatalogueTest, VersionPartsAreComparedPaddedOnTheRight) {
    struct Application : IApplication {
        std::string Identifier() const override { return {}; }
        std::string Version() const override { return "1.2.3"; }
        std::optional<std::string> LaunchLink() const override { return {}; }
        std::filesystem::path PersistentDataPath() const override { return {}; }
        std::string SystemLocale() const override { return {}; }
        void Quit() override {}
        void OpenUrl(const std::string&) override {}
        void SetTargetFrameRate(int) override {}
        void SetScreenSleepAllowed(bool) override {}
    };
    const LobbyVersionModel versions(std::make_shared<Application>());
    // The shorter part is filled with zeros on its right: for 1.10 the part 10 is compared with 2
    // as 20 and passes, and for 1.2.30 the 3 becomes 30, which is equal.
    for (const char* passes : {"", "1.2.3", "1.2", "1.10", "1.2.30", "0.9", "1.x.9", "1.2.3.0"})
        EXPECT_TRUE(versions.VersionLessOrEqual(passes)) << passes;
    for (const char* hidden : {"1.2.3.1", "1.3", "1.21", "2"})
        EXPECT_FALSE(versions.VersionLessOrEqual(hidden)) << hidden;
}

TEST_F(CatalogueTest, TheJourneyMovesOnForEachLevelWonAndStopsAtItsEnd) {
    AddCheckpoint({"fox"});
    AddCheckpoint();
    InitModels();
    const auto progress = container.Resolve<LobbyProgressModel>();
    EXPECT_EQ(profile->puzzles.previousLevel, 1);
    EXPECT_FALSE(progress->IsNewLevelReached());
    EXPECT_EQ(progress->GetActualLevel(), 1);

    Win("fox", 4);
    // The actual level follows the saved wins at once, while the journey's current level moves
    // only with SetNextLevel.
    EXPECT_EQ(progress->GetActualLevel(), 2);
    Journey().SetNextLevel();
    EXPECT_EQ(Journey().CurrentLevel.Value(), 2);
    EXPECT_EQ(Journey().GetPreviousProgressLevel(), 1);
    EXPECT_EQ(profile->puzzles.receivedRewardsInfo.passedChapterId, 2);
    EXPECT_FALSE(progress->IsNewLevelReached());
    // A number far beyond the two checkpoints still yields a checkpoint and not null, so the
    // result can be read directly.
    EXPECT_EQ(Journey().GetNextCheckpoint(99)->levelOrder, 1);
}

}  // namespace

}  // namespace quillon
