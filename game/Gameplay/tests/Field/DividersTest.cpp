/*
 * Checks the divider lines between the places of the selected colour, both as images on screen and
 * as answers from the divider service. Each test opens one small level with a chosen share of
 * inner lines, then reads the enabled images back as grid coordinates. Which inner lines appear is
 * left open; their number, their stability and the agreement of both views are what count.
 */
#include <set>

#include "engine/ui/graphics/Graphic.h"
#include "game/Gameplay/tests/Field/FieldTest.h"

namespace quillon {

namespace {

class DividersTest : public FieldTest {
protected:
    /// Four single cells of colour 1 in a square, and a domino of colour 2 beside them.
    void OpenWithShare(int share) {
        settings->gameplayDividersShare = share;
        const std::string single = "1_1_1";
        OpenField(Draw({"112", "112"},
                       {{{0, 0}, single}, {{1, 0}, single}, {{0, 1}, single}, {{1, 1}, single}, {{2, 0}, "2_1_11"}}));
    }

    /// In half cells from the middle of the first, y downward.
    std::set<std::pair<int, int>> Shown(std::string_view name = "Divider") const {
        std::set<std::pair<int, int>> places;
        for (const auto& image : view->CellsContainer().Find("Dividers")->GetAllInChildren<Graphic>()) {
            if (!image->IsEnabled() || image->GetNode().Name() != name) continue;
            // Doubling the distance makes each line a whole number: the line between the first two
            // columns lies half a cell to the right and becomes 1,0. World y points up, so it is
            // negated below.
            const Vec2Int place = glm::round((image->GetNode().WorldPosition() - At(0, 0)->Rect().WorldPosition()) *
                                             2.0F / FieldGridsView::CellSize);
            places.emplace(place.x, -place.y);
        }
        return places;
    }
};

TEST_F(DividersTest, TheShareDecidesHowManyInnerLinesJoinTheBorder) {
    // The square of two by two cells has eight border segments and four inner lines. A share of 50
    // adds two of them, 100 adds four, and 250 adds no more than that. A share of 10 rounds to
    // none, and at 0 the border goes too.
    constexpr int Border = 8;
    const std::pair<int, int> cases[]{{-5, 0},           {0, 0},           {10, Border}, {50, Border + 2},
                                      {100, Border + 4}, {250, Border + 4}};
    for (const auto& [share, lines] : cases) {
        OpenWithShare(share);
        EXPECT_EQ(Shown().size(), lines) << share;
    }
}

TEST_F(DividersTest, OnlyTheSelectedColourHasLinesAndTheyStayTheSame) {
    OpenWithShare(50);
    const auto first = Shown();
    for (int round = 0; round < 5; ++round) {
        state->ColorIndex.SetValue(2);
        // The domino fills column 2, whose middle is at x 4. Its six border segments are here, but
        // not 4,1, which would cut the piece in two.
        EXPECT_EQ(Shown(), (decltype(first){{4, -1}, {4, 3}, {3, 0}, {3, 2}, {5, 0}, {5, 2}}));
        EXPECT_EQ(Shown("DividerCorner"), (decltype(first){{3, -1}, {5, -1}, {3, 3}, {5, 3}}));
        state->ColorIndex.SetValue(1);
        // The choice of inner lines must survive each change of colour, or the lines would jump
        // about as the player switches.
        EXPECT_EQ(Shown(), first);
    }

    state->State.SetValue(GameState::Win);
    EXPECT_TRUE(Shown().empty() && Shown("DividerCorner").empty());
}

TEST_F(DividersTest, KnowsExactlyTheLinesThatItShows) {
    OpenWithShare(50);
    const auto shown = Shown();
    // Either answer is right for a single line, so the service is compared with the picture and
    // not with a fixed value.
    EXPECT_EQ(dividers->HasAnyDividerBetweenGridCells({At(0, 0), At(1, 0)}, 1), shown.contains({1, 0}));
    EXPECT_EQ(dividers->HasAnyDividerBetweenGridCells({At(0, 1), At(1, 1)}, 1), shown.contains({1, 2}));
    EXPECT_EQ(dividers->HasAnyDividerBetweenGridCells({At(0, 0), At(0, 1)}, 1), shown.contains({0, 1}));
    EXPECT_EQ(dividers->HasAnyDividerBetweenGridCells({At(1, 1), At(1, 0)}, 1), shown.contains({2, 1}));
    // Diagonal neighbours share no edge, so no line can lie between them.
    EXPECT_FALSE(dividers->HasAnyDividerBetweenGridCells({At(0, 0), At(1, 1)}, 1));
    EXPECT_FALSE(dividers->HasAnyDividerBetweenGridCells({At(1, 0), At(2, 0)}, 2)) << "never selected";
}

}  // namespace

}  // namespace quillon
