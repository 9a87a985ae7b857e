/*
 * Checks how the colour model orders, looks up and completes a level's colours, and how the
 * shuffler keeps an order between calls. Model, shuffler and preferences come from one container,
 * so a string the test stores under a level's key is what they read, and the test can read back
 * what they write. A lookup needs Initialize first, which Order calls before it lists the colours.
 */
#include "game/Gameplay/src/Infrastructure/Colors/ColorModel.h"
#include "tests/support/EngineTest.h"

namespace quillon {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

class ColorModelTest : public EngineTest {
protected:
    /// "origin:fake" in the order of play.
    std::vector<std::string> Order(const FieldData& level, ColorQueueType queue) {
        model->Initialize(level, queue, "owl_1");
        std::vector<std::string> order;
        for (const auto& info : model->Colors())
            order.push_back(fmt::format("{}:{}", info.originIndex, info.fakeIndex));
        return order;
    }

    const FieldData three{.colors = {"#f00", "#0f0", "#00f"}};
    std::shared_ptr<IPreferences> preferences = container.Resolve<IPreferences>();
    std::shared_ptr<ColorModel> model = container.Instantiate<ColorModel>();
    std::shared_ptr<Shuffler> shuffler = container.Instantiate<Shuffler>();
};

TEST_F(ColorModelTest, OrdersColoursByTheirQueue) {
    EXPECT_THAT(Order(three, ColorQueueType::Strict), ElementsAre("1:1", "2:2", "3:3"));
    EXPECT_THAT(Order(three, ColorQueueType{}), ElementsAre("1:1", "2:2", "3:3"));

    // Raise sorts by the number of pieces with a shape name: colour 4 has none, 2 has one (its two
    // nameless entries don't count), 3 and 1 have two each, and 3 comes first in the field. The
    // unused colour gets fake index 0, so numbering starts at colour 2. The entry for colour 9,
    // beyond the four listed, adds nothing.
    const FieldData pieces{.field = {{3, "a"}, {1, "a"}, {1, "a"}, {2, "a"}, {2, ""}, {2, ""}, {3, "a"}, {9, "a"}},
                           .colors = {"#f00", "#0f0", "#00f", "#fff"}};
    EXPECT_THAT(Order(pieces, ColorQueueType::Raise), ElementsAre("4:0", "2:1", "3:2", "1:3"));
    // Lookups take the one-based origin index: 3 is blue, the third listed, though it is played
    // second.
    EXPECT_EQ(model->GetColorByIndex(3), Color::Hex(0x0000FF));
    EXPECT_EQ(model->GetFakeColorIndexByOrigin(1), 3);

    // Blue is third in the level but first in the stored string, hence 3:1.
    preferences->SetString("Shuffle_Color_owl_1", "#00f,#f00,#0f0");
    EXPECT_THAT(Order(three, ColorQueueType::Random), ElementsAre("3:1", "1:2", "2:3"));
}

TEST_F(ColorModelTest, ReportsBadColours) {
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { model->GetColorByIndex(1); }, ThrowsMessage<std::logic_error>("Colors array is null"));

    Order({.colors = {"mauve-ish"}}, ColorQueueType::Strict);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("[FieldBuilder] Can't parse color: \"mauve-ish\"")));
    // A colour that can't be parsed keeps its slot as Clear, so index 1 is valid while 0 and 2 are
    // out of range.
    EXPECT_EQ(model->GetColorByIndex(1), Color::Clear);
    EXPECT_THAT([&] { model->GetColorByIndex(2); }, ThrowsMessage<std::out_of_range>("Colors array is incorrect"));
    EXPECT_THROW(model->GetColorByIndex(0), std::out_of_range);
}

TEST_F(ColorModelTest, AnnouncesCompletedColours) {
    Order(three, ColorQueueType::Strict);
    std::string heard;
    const auto one = model->OnColorCompleted.Subscribe([&](int color) { heard += std::to_string(color); });
    const auto all = model->OnAllColorsCompleted.Subscribe([&] { heard += " all"; });

    // The flag decides whether the colour's own event is raised. Colours 1 and 3 complete
    // silently, yet 3, the last one open, still raises the event for all.
    model->CompleteColor(2, true);
    model->CompleteColor(1, false);
    EXPECT_FALSE(model->IsColorCompleted(3));
    model->CompleteColor(3, false);
    model->CompleteColor(4, true);
    EXPECT_EQ(heard, "2 all");

    Order(three, ColorQueueType::Strict);
    EXPECT_FALSE(model->IsColorCompleted(2));
}

TEST_F(ColorModelTest, PiecesAreShuffledOncePerLevel) {
    std::vector<ShapeData> shapes;
    // Twelve distinct pieces have 479,001,600 orders, so an accidental match in the inequality
    // checks below is very unlikely.
    for (int color = 1; color <= 12; ++color) shapes.push_back({color, "2_2_11"});

    const auto first = shuffler->ShuffleShapes(shapes, "owl_1");
    EXPECT_NE(first, shapes);
    EXPECT_EQ(shuffler->ShuffleShapes(shapes, "owl_1"), first);
    EXPECT_NE(shuffler->ShuffleShapes(shapes, "owl_2"), first);
    EXPECT_THAT(preferences->GetString("Shuffle_Polies_owl_1"),
                testing::StartsWith(fmt::format("{}:2_2_11,{}:2_2_11,", first[0].colorIndex, first[1].colorIndex)));
}

TEST_F(ColorModelTest, AStoredOrderThatDoesNotFitIsMadeAnew) {
    for (const auto* stale : {"", "#f00,#0f0", "#f00,#f00,#0f0", "#f00,#0f0,#00f,#fff"}) {
        preferences->SetString("Shuffle_Color_owl_1", stale);
        EXPECT_THAT(shuffler->ShuffleColors(three.colors, "owl_1"), UnorderedElementsAreArray(three.colors)) << stale;
        EXPECT_NE(preferences->GetString("Shuffle_Color_owl_1"), stale);
    }

    const std::vector<ShapeData> shapes{{1, "a"}, {1, "a"}, {2, "b"}};
    // Repeats matter: "1:a,2:b,2:b" has the right length and only known pieces, but one 1:a too
    // few.
    for (const auto* stale : {"1:a,2:b", "1:a,2:b,2:b", "1:a,1:a,2:c", "x:a", "1"}) {
        preferences->SetString("Shuffle_Polies_owl_1", stale);
        EXPECT_THAT(shuffler->ShuffleShapes(shapes, "owl_1"), UnorderedElementsAreArray(shapes)) << stale;
        EXPECT_NE(preferences->GetString("Shuffle_Polies_owl_1"), stale);
    }
    // Of the nine stored strings tried above, only two lead to a logged error; the others are
    // replaced quietly.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Error while getting shuffled config"), testing::_));
}

}  // namespace

}  // namespace quillon
