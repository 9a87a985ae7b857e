/*
 * Feeds small JSON texts to the settings, level and puzzle consumers and checks what each keeps,
 * drops or refuses. Give offers all variants and then consumes the front one, so a test can tell a
 * variant's own parsed copy from what is in use. The last test covers injection instead.
 */
#include <gmock/gmock.h>

#include "game/ProjectItems/src/Feature/GameSettingsInstaller.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::Key;

// An exception while adding leaves nothing consumed. The list must not be empty, as front() is
// read.
void Give(IConfigurationJsonConsumer& consumer, const std::vector<ConfigJsonData>& variants) {
    consumer.AddConfigurationJson(variants);
    consumer.ConsumeConfigurationJson(variants.front());
}

TEST(Consumers, SettingsAreOverwrittenKeyByKey) {
    GameSettings settings;
    Give(settings, {{"a", R"({"hintStartBalance": 3, "gameplayFlowColorByColor": 1})"}});
    EXPECT_TRUE(settings.GameplayFlowColorByColor());

    // b lacks hintStartBalance, so the 3 in use stays, while b's own copy holds the default 0. A
    // flag of 2 reads as off.
    Give(settings, {{"b", R"({"gameplayFlowColorByColor": 2})"}});
    EXPECT_FALSE(settings.GameplayFlowColorByColor());
    EXPECT_EQ(settings.hintStartBalance, 3);
    EXPECT_EQ(settings.GetVariant("b")->hintStartBalance, 0);
}

TEST(Consumers, AVariantIsReadOnceAndDroppedWhenNoLongerOffered) {
    LevelCollection levels;
    // The text of the second b is not JSON and would throw if parsed, so the first text for an id
    // counts.
    Give(levels, {{"a", R"([{"levelId": "first"}])"}, {"b", R"([{"levelId": "second"}])"}, {"b", "not read"}});
    const auto held = levels.GetItemById("first");

    // a is gone, so looking up first gives null in its place, yet the held pointer keeps the old
    // row alive.
    Give(levels, {{"b", "not read"}, {"c", "[]"}});
    EXPECT_THAT(levels.VariantConfigs(), ElementsAre(Key("b"), Key("c")));
    EXPECT_THAT(levels.GetItemsById({"first", "second"}), ElementsAre(nullptr, levels.GetVariant("b")->Items.at(0)));
    EXPECT_EQ(held->id, "first");
    EXPECT_EQ(levels.GetCurrentVariantID(), std::nullopt);
    EXPECT_EQ(levels.GetVariant("b")->GetVariant("c")->GetCurrentVariantID(), "c");
}

TEST(Consumers, AVariantThatIsMalformedOrUnknownLeavesTheRowsInUse) {
    LevelCollection levels;
    Give(levels, {{"a", R"([{"levelId": "first"}])"}});
    log::Capture errors;

    // b is parsed before c throws, and a is dropped, but the row from a stays in use.
    EXPECT_THROW(Give(levels, {{"b", "[]"}, {"c", "[{"}}), JsonError);
    EXPECT_THAT(levels.VariantConfigs(), ElementsAre(Key("b")));
    levels.ConsumeConfigurationJson({"c", "[]"});
    EXPECT_THAT(errors.Take(), ElementsAre("Variant c not found in LevelCollection"));
    EXPECT_TRUE(levels.GetItemById("first"));
}

TEST(Consumers, ALevelIsFoundUnderItsLevelIdAndTheFirstOfTwoCounts) {
    LevelCollection levels;
    // The 3 comes from the first row, and the null cell becomes a default shape, so later cells
    // keep their index.
    Give(levels, {{"a", R"([{"id": "row", "levelId": "fox_12", "colorQueue": 3,
                             "gridConfig": {"field": [null, {"colorIndex": 1, "shapeId": "1_1_1"}]}},
                            {"levelId": "fox_12"}])"}});

    EXPECT_FALSE(levels.GetItemById("row"));
    const auto level = levels.GetItemById("fox_12");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->colorQueue, ColorQueueType::Raise);
    EXPECT_THAT(level->gridConfig.field, ElementsAre(ShapeData{}, ShapeData{1, "1_1_1"}));
}

TEST(Consumers, PuzzlesNeedIdsOfTheirOwn) {
    PuzzleCollection puzzles;
    Give(puzzles, {{"a", R"([{"id": "fox"}])"}});

    // A repeated or absent id refuses the whole list, and fox stays the only row in use.
    EXPECT_THROW(Give(puzzles, {{"twice", R"([{"id": "owl"}, {"id": "owl"}])"}}), std::invalid_argument);
    EXPECT_THROW(Give(puzzles, {{"none", R"([{"weight": 1}])"}}), std::invalid_argument);
    EXPECT_THAT(puzzles.Items, ElementsAre(puzzles.GetItemById("fox")));
    EXPECT_FALSE(puzzles.GetItemById("owl"));
}

TEST(GameSettingsInstaller, AnAssetIsInjectedWithWhatWasBoundAfterIt) {
    struct Tuning {
        void Inject(const std::shared_ptr<GameSettings>& given) { settings = given; }
        std::shared_ptr<GameSettings> settings;
    };
    Container container;
    container.Install<GameSettingsInstaller<Tuning>>();
    container.Bind<GameSettings>().ToSelf().AsSingle();
    container.Start();
    EXPECT_EQ(container.Resolve<Tuning>()->settings, container.Resolve<GameSettings>());
}

}  // namespace
}  // namespace quillon
