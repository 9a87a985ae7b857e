/*
 * Loads every segment that the built site lists and checks that the contents fit together. A first
 * load gets the segment names; then each segment is loaded in a new launch and its settings,
 * puzzles and texts are examined. Both tests run the same checks and differ only in where the
 * settings come from: the fixture, or the output of a host process. A warning captured on the way
 * fails the test.
 */
#include "engine/storage/UserFolders.h"
#include "game/Configurations/src/Feature/AllConsumers.h"
#include "game/Configurations/tests/RestartableTest.h"
#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "tests/support/HostProcess.h"

namespace quillon {
namespace {

using testing::IsEmpty;
using testing::Not;

/// The colour of each cell, as the level's pieces paint them. Overlaps add up.
std::vector<int> PaintedByPieces(const FieldData& grid) {
    constexpr int Columns = FieldHelper::ColumnCount;
    std::vector<int> painted(std::size_t{Columns} * FieldHelper::RowCount);
    for (int index = 0; const auto& [color, shapeId] : grid.field) {
        // An empty shape means that no piece starts at this cell; `index` still has to advance.
        if (!shapeId.empty()) {
            // The y of a shape counts towards lower indices. A piece at index 2 * Columns + 1 with
            // a cell (1, 1) paints index Columns + 2. An index outside the grid throws in `at`.
            for (const Vec2Int& cell : PatternConfig::CellsOf(shapeId))
                painted.at(index + cell.x - cell.y * Columns) += color;
        }
        ++index;
    }
    return painted;
}

/// The site that the content builder wrote, through the game's own loader.
class BuiltSiteTest : public RestartableTest {
protected:
    void ExpectEverySegmentToLoad() {
        log::Capture warnings(log::Level::Warning);
        Launch();
        Load();
        const auto segments = Manager().SegmentNames();
        ASSERT_THAT(segments, testing::Contains("default"));
        for (const auto& segment : segments) {
            SCOPED_TRACE(segment);
            // A manager that has loaded ignores further loads, so each segment needs a launch of
            // its own.
            Launch();
            Load(segment);
            EXPECT_EQ(Manager().CurrentSegment(), segment);
            // `blank` is a default-made consumer that only lends its type and its name; the filled
            // one comes from `Get`.
            boost::mp11::mp_for_each<AllConsumers>([&]<class Consumer>(const Consumer& blank) {
                EXPECT_THAT(Get<Consumer>()->VariantConfigs(), Not(IsEmpty())) << blank.ConfigName();
            });
            ExpectSettingsAndRewards();
            ExpectPuzzles();
            ExpectTexts();
        }
        EXPECT_THAT(warnings.Take(), IsEmpty());
    }

    // A failed ASSERT leaves only this method, so the puzzles and texts of the segment are still
    // checked.
    void ExpectSettingsAndRewards() {
        EXPECT_GT(Get<GameSettings>()->hintStartBalance, 0);
        EXPECT_THAT(Get<AppsFlyerSettings>()->anyLevelComplete, Not(IsEmpty()));
        ASSERT_THAT(Get<JourneyLevelCollection>()->JourneyLevels(), Not(IsEmpty()));
        const auto& firstReward = Get<JourneyLevelCollection>()->JourneyLevels().front()->levelReward;
        EXPECT_THAT(Get<PuzzleCollection>()->GetItemsById(firstReward.puzzleReward),
                    testing::AllOf(Not(IsEmpty()), testing::Each(testing::NotNull())));

        EXPECT_THAT(Get<DailyRewardSchedulerCollection>()->Items, Not(IsEmpty()));
        for (const auto& week : *Get<DailyRewardSchedulerCollection>()) {
            // The week names a variant of another collection. `GetVariant` gives null for an
            // unknown name, hence the check before `back()`.
            const auto calendar = Get<DailyRewardCollection>()->GetVariant(week->dailyRewardCollection.variant);
            ASSERT_TRUE(calendar && !calendar->Items.empty());
            EXPECT_EQ(calendar->Items.back()->rewardType, DailyRewardData::PuzzleLimitedRewardType);
        }
    }

    void ExpectPuzzles() {
        ASSERT_THAT(Get<PuzzleCollection>()->Items, Not(IsEmpty()));
        for (const auto& puzzle : *Get<PuzzleCollection>()) {
            EXPECT_THAT(puzzle->levellsIDs, testing::SizeIs(puzzle->levelsCount));
            for (const auto& level : Get<LevelCollection>()->GetItemsById(puzzle->levellsIDs)) {
                ASSERT_TRUE(level) << puzzle->id;
                std::vector<int> colors;
                for (const auto& cell : level->gridConfig.field) colors.push_back(cell.colorIndex);
                // The lengths are compared too, so the grid must have exactly one entry for each
                // of its rows times columns.
                EXPECT_EQ(PaintedByPieces(level->gridConfig), colors) << level->id;
            }
        }
        const auto puzzle = Get<PuzzleCollection>()->Items.front();
        // A missing sprite becomes an empty one, which fails the comparison below instead of
        // reading an empty optional.
        const Sprite pixels = Await(puzzle->GetPixelatedSpriteResource()).value_or(Sprite());
        // With 3 columns and a size of 8, the picture must be 24 wide.
        EXPECT_EQ(pixels.rect.size.x, puzzle->columnCount * puzzle->size.at(0));
    }

    void ExpectTexts() {
        const auto texts = Get<IL12>();
        EXPECT_THAT(Get<LocalizationCollection>()->Items, Not(IsEmpty()));
        for (const auto& language : texts->GetAllLanguages()) {
            // Lookups go by the language set here, so it is switched before the rows are read.
            ASSERT_TRUE(texts->TrySetLocalization(language));
            for (const auto& row : *Get<LocalizationCollection>()) EXPECT_NE((*texts)[row->id], "") << row->id;
        }
    }
};

TEST_F(BuiltSiteTest, FillsEveryConsumerInProcess) {
    ExpectEverySegmentToLoad();
}

TEST_F(BuiltSiteTest, FillsEveryConsumerFromTheHostProgram) {
    const HostProcess host({"--site", ShareFolder() / "site"});
    // Has to precede the first `Launch`, which the shared check makes.
    options.settings = Settings::Parse(host.SettingsText());
    ExpectEverySegmentToLoad();
}

}  // namespace
}  // namespace quillon
