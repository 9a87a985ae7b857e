/*
 * Builds the carousel from its template and follows it through three states: shown without
 * puzzles, hidden, and shown again with one puzzle.
 */
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/tests/LobbyModelsTest.h"

namespace quillon {

namespace {

class CarouselContainerTest : public LobbyModelsTest {
protected:
    void SetUp() override {
        LobbyModelsTest::SetUp();
        AddPuzzle("fox");
        AddCheckpoint({"fox"});
        InitModels();
        carousel = Template("Carousel", BuildCarouselContainer).Instantiate(root, &container);
    }

    // Asks about the whole hierarchy, so a node under an inactive parent does not count as shown.
    bool Shows(std::string_view name) { return carousel->GetNode().Find(name)->IsActiveInHierarchy(); }
    float Alpha() { return carousel->GetNode().Get<CanvasGroup>()->Alpha(); }

    Handle<CarouselContainer> carousel;
};

TEST_F(CarouselContainerTest, AnEmptyCarouselSaysSoAndAHiddenOneComesBack) {
    const auto models = container.Resolve<LobbyLevelsModel>();
    carousel->Show(models, {}, false);
    Step();
    EXPECT_TRUE(Shows("NoPuzzles"));
    // Holds only when neither of the two is shown.
    EXPECT_FALSE(Shows("Previous") || Shows("Next"));
    EXPECT_FALSE(carousel->GetCarouselPuzzleItemView("fox"));

    carousel->Hide();
    // Checked without a Step in between, so hiding has to take effect within the call itself.
    EXPECT_EQ(Alpha(), 0);
    carousel->Show(models, {Levels().GetPuzzleData("fox")}, false);
    Step();
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(Shows("NoPuzzles"));
    EXPECT_TRUE(carousel->GetCarouselPuzzleItemView("fox"));
}

}  // namespace

}  // namespace quillon
