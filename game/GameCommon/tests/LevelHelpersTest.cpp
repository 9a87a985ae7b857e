/*
 * Exercises level helpers through two fixtures. The first checks progress records, the rebuilding
 * of coloured cells from saved piece strings and the offset of a picture, using one field that
 * starts without a picture. The second loads the puzzle collection and sends preload requests to a
 * manager that keeps a short queue. Its tests share that queue's state within one run, so the
 * order of Preload and Forget calls decides which picture is unloaded.
 */
#include "game/Configurations/src/Infrastructure/IConfigurationsManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/GameCommon/src/Infrastructure/Levels/IColoredLevelBuilder.h"
#include "game/GameCommon/src/Infrastructure/Levels/LevelProgressHelper.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "tests/support/ModulesTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class LevelHelpersTest : public ModulesTest {
protected:
    // Passes the grid on with the fixture's field, so the palette and the field size are the same
    // for every string tried.
    auto Colored(const SharedList<std::string>& grid) {
        return container.Resolve<IColoredLevelBuilder>()->BuildLevelColorProgress(field, {.grid = grid});
    }

    // 144 cells make a square of 12 by 12, stored row by row, so a cell's index is row * 12 +
    // column. The second palette entry is deliberately not a colour that can be parsed.
    FieldData field{.field = std::vector<ShapeData>(144), .colors = {"#FF0000", "reddish"}};
};

TEST_F(LevelHelpersTest, ARecordIsInsertedOnlyBySettingAndThenReplaced) {
    using namespace LevelProgressHelper;
    GenericPuzzlesProgression section;
    PuzzleProgress puzzle = GetPuzzleProgress(section, "fox");
    // Looking up an unknown id gives a default record carrying that id, and the next check shows
    // that neither lookup inserted anything.
    EXPECT_EQ(GetLevelProgress(puzzle, "fox_1"), (PuzzleLevelProgress{.levelId = "fox_1", .data = {std::nullopt}}));
    EXPECT_TRUE(section.puzzlesProgresses.empty() && puzzle.partLevelProgress.empty());

    // A second puzzle in the section shows that a replacement is matched by id and doesn't touch
    // or duplicate other records.
    SetPuzzleProgress(section, {.puzzleId = "owl"});
    for (const int attempts : {1, 2}) {
        SetLevelProgress(puzzle, {.levelId = "fox_1", .totalLevelAttempts = attempts});
        puzzle.lastPlayUnix = attempts;
        // The puzzle is a local copy, so its changes reach the section through this call. The
        // first round inserts "fox", the second replaces it, which leaves two records with "owl".
        SetPuzzleProgress(section, puzzle);
    }
    const PuzzleProgress stored = GetPuzzleProgress(section, "fox");
    EXPECT_THAT(section.puzzlesProgresses, SizeIs(2));
    EXPECT_THAT(stored.partLevelProgress, SizeIs(1));
    EXPECT_EQ(stored.lastPlayUnix, 2);
    EXPECT_EQ(GetLevelProgress(stored, "fox_1").totalLevelAttempts, 2);
}

TEST_F(LevelHelpersTest, SavedPiecesGiveTheirCellsAndBadOnesAreSkipped) {
    std::vector<FilledColorGridPosition> cells;
    for (const auto& [x, y] : {std::pair{3, 2}, {4, 2}, {4, 3}, {3, 4}, {4, 4}, {3, 5}, {4, 5}}) {
        cells.push_back({x, y, Color::Hex(0xFF0000)});
    }
    // Each string breaks one rule: colour numbers 0, 2 and 3 (they count from 1, and 2 is
    // "reddish"), zero columns, a malformed shape, cells past column 11, past row 11 and left of
    // column 0, a column that would overflow when 1 is added, and plain text.
    for (const std::string bad :
         {"0;0,0,1_1_1", "0;0,2,1_1_1", "0;0,3,1_1_1", "0;0,1,1_0_1", "0;0,1,shape", "11;0,1,2_2_11", "0;11,1,2_1_11",
          "0;0,1,3_2_0111", "2147483647;0,1,2_2_11", "nonsense"}) {
        // The good piece starts at column 3, row 2 with colour 1. Shape offsets have y going down,
        // while rows count up, so the offset (1, -3) lands on (4, 5).
        EXPECT_EQ(Colored({bad, "3;2,1,7_2_11011111"}), cells) << bad;
    }
    // Ten bad strings leave a single error; the rest are skipped silently.
    EXPECT_THAT(errors.Take(), ElementsAre(testing::StartsWith("Can't parse string")));
    EXPECT_EQ(Colored({}), std::nullopt);
}

TEST_F(LevelHelpersTest, TheOffsetComparesThePicturesMargins) {
    const auto model = container.Resolve<GridCommonModel>();
    EXPECT_EQ(model->GetOffset(field), Vec2(0, 0));
    // The picture now spans columns 0 to 7 and rows 2 to 11. Margins are 0 and 4 across, 2 and 0
    // along the rows, so the differences are 4 - 0 = 4 and 0 - 2 = -2.
    field.field[2 * 12 + 7].colorIndex = field.field[11 * 12].colorIndex = 1;
    EXPECT_EQ(model->GetOffset(field), Vec2(4, -2));
}

class FinalImagePreloadTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        Await(container.Resolve<IConfigurationsManager>()->LoadCollections("default", "", "", false, {}));
        puzzles = container.Resolve<PuzzleCollection>();
        manager = container.Resolve<FinalImagePreloadManager>();
    }

    /// Answers whether the picture is loaded afterwards.
    bool Preload(int index) {
        manager->PreloadAsync(puzzles->Items.at(index));
        // The request is asynchronous, so the answer is read after ten frames.
        Step(10);
        return IsLoaded(index);
    }
    bool IsLoaded(int index) const {
        return PuzzleLevel::IsSpriteLoadComplete(puzzles->Items.at(index)->finalImageRes);
    }
    // Makes five requests for three pictures. Repeats take places of their own, so the next
    // request is the sixth. It returns void because a fatal assertion needs that.
    void FillQueue() {
        for (const int index : {0, 1, 2, 2, 2}) ASSERT_TRUE(Preload(index));
    }

    std::shared_ptr<PuzzleCollection> puzzles;
    std::shared_ptr<FinalImagePreloadManager> manager;
};

TEST_F(FinalImagePreloadTest, TheSixthPictureUnloadsTheOldestThatIsNotForgotten) {
    FillQueue();
    // Forgetting picture 0 frees one place and leaves 1, 2, 2, 2. The next request for 2 fills the
    // fifth place without unloading, and the one for 3 pushes out 1. Picture 0 stays loaded, as
    // the queue no longer knows it.
    manager->Forget(puzzles->Items[0]->id);
    EXPECT_TRUE(Preload(2));
    EXPECT_TRUE(IsLoaded(1));
    EXPECT_TRUE(Preload(3));
    EXPECT_TRUE(IsLoaded(0));
    EXPECT_FALSE(IsLoaded(1));
}

TEST_F(FinalImagePreloadTest, NothingLoadsWhileItIsOffOrTheOldestPuzzleIsGone) {
    manager->isPreloadAvailable = false;
    EXPECT_FALSE(Preload(0));
    manager->isPreloadAvailable = true;
    FillQueue();
    // The oldest entry now points to a puzzle that can't be found. The first request for 3 loads
    // nothing but still uses up that entry, since the second one loads 3 and unloads 1, the next
    // oldest.
    puzzles->Puzzles.erase(puzzles->Items[0]->id);
    EXPECT_FALSE(Preload(3));
    EXPECT_TRUE(Preload(3));
    EXPECT_FALSE(IsLoaded(1));
}

}  // namespace
}  // namespace quillon
