/*
 * Checks the parts behind improving a puzzle one by one: the segmented level strip, its reward
 * ticks, unlocking by rewarded videos and the choice of the next puzzles to offer. The strip tests
 * build it on a bare node and read back its items with their positions. The unlock test plays
 * scripted answers through a fake ad controller and follows the count in the save. The proposal
 * test calls the picking function directly on puzzles made from their ids.
 */
#include "engine/tasks/CompletionSource.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/Lobby/src/Feature/Improve/ImproveProposals.h"
#include "game/Lobby/src/Feature/Improve/LevelProgressView.h"
#include "game/Lobby/src/Feature/Improve/ProgressItemRewardView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyAdToUnlockModel.h"
#include "game/Lobby/tests/LobbyModelsTest.h"
#include "game/Theme/Theme.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum LevelProgressItem::ItemPosition;

/// Answers each video with the next of its answers.
struct FakeRewarded : IAdRewardedController {
    bool IsRewardedReady() const override { return true; }
    UtcTime LastRewardedShowTime() const override { return {}; }
    void LoadDefaultRewardedAd(bool) override {}
    Task<> ShowRewarded(std::string, bool) override { return {}; }
    Task<bool> ShowRewardedAsync(std::string placement) override {
        // The placement is recorded first, so the size less one is the index of this video: the
        // first takes answer 0. Showing more videos than there are answers throws from at().
        placements.push_back(placement);
        const bool rewarded = answers.at(placements.size() - 1);
        return CompletedTask(rewarded);
    }

    std::vector<bool> answers;
    std::vector<std::string> placements;
};

class ImprovePartsTest : public LobbyModelsTest {
protected:
    Handle<LevelProgressView> Strip() { return BuildLevelProgress(*root.AddChild("Strip", {.size = {720, 36}})); }

    std::vector<LevelProgressItem::ItemPosition> Laid(const LevelProgressView& strip) {
        std::vector<LevelProgressItem::ItemPosition> positions;
        for (const auto& [item, position] : strip.Items()) {
            // The position is kept both in the strip's list and in the item itself, and the two
            // have to agree.
            EXPECT_EQ(item->Position(), position);
            positions.push_back(position);
        }
        return positions;
    }
};

TEST_F(ImprovePartsTest, EachCountOfLevelsHasItsSegments) {
    // One level is a piece of its own; from two on there is a left and a right end, with levels
    // minus two pieces between them, so 5 gives three centres. No levels give no segments.
    const std::vector<std::pair<int, std::vector<LevelProgressItem::ItemPosition>>> cases{
        {0, {}},
        {1, {Single}},
        {2, {Left, Right}},
        {3, {Left, Center, Right}},
        {5, {Left, Center, Center, Center, Right}}};
    for (const auto& [levels, positions] : cases) {
        const auto puzzle = std::make_shared<LobbyPuzzleData>();
        puzzle->PuzzleLevel = std::make_shared<PuzzleLevel>();
        puzzle->PuzzleLevel->levelsCount = levels;
        const auto strip = Strip();
        strip->Setup(puzzle);
        EXPECT_THAT(Laid(*strip), ElementsAreArray(positions)) << levels << " levels";
    }
    const auto alone = Strip();
    // Without a puzzle the strip still shows one whole piece, unlike a puzzle with no levels.
    alone->Setup(nullptr);
    EXPECT_THAT(Laid(*alone), ElementsAre(Single));
}

TEST_F(ImprovePartsTest, ASecondSetUpLeavesTheSegments) {
    AddPuzzle("fox");
    AddPuzzle("owl").levelsCount = 2;
    AddCheckpoint({"fox", "owl"});
    InitModels();
    const auto strip = Strip();
    strip->Setup(Levels().GetPuzzleData("fox"));
    const auto first = strip->Items().front().first;
    // The fox's four segments stay although the owl has only two levels, and the first is the very
    // same item, so the second call neither adds nor rebuilds any.
    strip->Setup(Levels().GetPuzzleData("owl"));
    EXPECT_EQ(strip->Items().size(), 4);
    EXPECT_EQ(strip->Items().front().first, first);
}

TEST_F(ImprovePartsTest, TheRewardModeFillsWonLevelsAndShowsWhatTheOthersEarn) {
    PuzzleLevel& row = AddPuzzle("fox");
    // The two lists go together by index: level 2 earns 10 and level 4 earns 40. Levels 1 and 3
    // have no reward and so no tick.
    row.levelNumbersReward = {2, 4};
    row.xPReward = {10, 40};
    AddCheckpoint({"fox"});
    Win("fox", 2);
    InitModels();
    const auto strip = Strip();
    strip->Setup(Levels().GetPuzzleData("fox"), Saved("fox"), Journey());

    EXPECT_EQ(strip->CompletedLevels(), 2);
    std::vector<std::string> looks;
    for (const auto& [item, position] : strip->Items()) {
        std::string look = item->IsFilled() ? "filled" : "empty";
        if (item->ReceivedTick().IsShown()) look += " ticked";
        if (item->UnreceivedTick().IsShown()) look += " +" + std::to_string(*item->RewardAmount);
        looks.push_back(look);
    }
    // With two levels won, the first two are filled, and the reward of level 2 counts as received.
    // Level 4 still shows what it will earn.
    EXPECT_THAT(looks, ElementsAre("filled", "filled ticked", "empty", "empty +40"));

    const auto& last = *strip->Items().back().first;
    // Plays the change on an item whose level is not won, so the swap of ticks comes from the
    // animation and not from the saved progress.
    last.AnimateItemRewarded();
    StepFor(1s);
    EXPECT_TRUE(last.ReceivedTick().IsShown());
    EXPECT_FALSE(last.UnreceivedTick().IsShown());
}

TEST_F(ImprovePartsTest, TwoRewardedVideosUnlockAPuzzleAndAnUnrewardedOneCountsNothing) {
    AddPuzzle("fox").requireRewardedADS = 2;
    AddCheckpoint({"fox"});
    InitModels();
    const auto puzzle = Levels().GetPuzzleData("fox");
    ASSERT_TRUE(puzzle->IsNeedToWatchAd());
    const auto rewarded = std::make_shared<FakeRewarded>();
    // Two rewarded videos are needed. The answers no, yes, no, yes take the saved count through 0,
    // 1, 1 and then -1, which stands for unlocked in place of a 2.
    rewarded->answers = {false, true, false, true};
    int updates = 0;
    const auto listening = puzzle->OnDataUpdated.Subscribe([&] { ++updates; });

    std::vector<int> counts;
    for (int video = 0; video < 4; ++video) {
        const auto unlocking = container.Resolve<LobbyAdToUnlockModel>();
        Await(unlocking->ShowAdToUnlockPuzzle(puzzle, profile, rewarded, container.Resolve<LobbyLevelsModel>()));
        counts.push_back(Saved("fox").adToUnlockWatched);
    }
    EXPECT_THAT(counts, ElementsAre(0, 1, 1, -1));
    EXPECT_THAT(rewarded->placements, ElementsAre("unlockPuzzle", "unlockPuzzle", "unlockPuzzle", "unlockPuzzle"));
    EXPECT_FALSE(puzzle->IsNeedToWatchAd());
    // Only the two rewarded videos notify the puzzle's listeners; the others leave it untouched.
    EXPECT_EQ(updates, 2);
}

TEST_F(ImprovePartsTest, ProposalsAreOfTheSameDifficultyAndOneAStepAway) {
    // Each puzzle is its id's difficulty; "x" marks one whose picture has not come.
    const auto make = [](const std::vector<std::string>& ids) {
        LobbyPuzzles puzzles;
        for (const auto& id : ids) {
            auto puzzle = std::make_shared<LobbyPuzzleData>();
            puzzle->PuzzleLevel = std::make_shared<PuzzleLevel>();
            puzzle->PuzzleLevel->id = id;
            // Reads the last character as a digit, so ids here have to end in a difficulty from 0
            // to 9.
            puzzle->PuzzleLevel->difficulty = id.back() - '0';
            puzzle->Status = id.front() == 'x' ? LobbyPuzzleDataStatus::PrimaryContentLoadFailed
                                               : LobbyPuzzleDataStatus::PrimaryContentLoaded;
            puzzles.push_back(puzzle);
        }
        return puzzles;
    };
    const auto pick = [&](const std::vector<std::string>& ids) {
        // The current puzzle is now3, of difficulty 3, and at most two are picked.
        return Ids(PickImproveProposals(make(ids), "now3", 3, 2));
    };
    // Neither 5 nor 1 is within a step of 3, but with nothing better both are offered, in the
    // order given.
    EXPECT_THAT(pick({"a5", "b1"}), ElementsAre("a5", "b1"));
    // x3 has no picture and now3 is the current puzzle, so both are out. Of the rest, b4 and c3
    // are near enough and fill the two places; a5 is passed over though it comes first.
    EXPECT_THAT(pick({"a5", "x3", "now3", "b4", "c3", "d2"}), ElementsAre("b4", "c3"));
    EXPECT_THAT(pick({"a5", "b1", "c5"}), ElementsAre("a5", "b1"));
    // b3 is the only near one and moves to the front; a5, the first of the others, fills the place
    // left.
    EXPECT_THAT(pick({"now3", "a5", "b3", "c5"}), ElementsAre("b3", "a5"));
}

}  // namespace

}  // namespace quillon
