/*
 * Drives the hint model on a real board and checks where pieces end up. Each test opens the small
 * level, lays pieces right or wrong, and calls Hint, which sets up outlines for the chosen places,
 * hands their headers to the model and waits until the board is at rest. With the default settings
 * one hint serves the whole colour; OpenWithSingleHints switches to hints for single places, where
 * the source of the piece matters. Places are written as column and row, as in the level itself.
 */
#include "game/Gameplay/src/Infrastructure/Board/IOutline.h"
#include "game/Gameplay/tests/Play/PlayTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class HintTest : public PlayTest {
protected:
    void OpenWithSingleHints() {
        // Set before the board is built, so that the board opens with it in force.
        settings->hintOnlyOnePiece = 1;
        Open();
    }

    /// Outlines those places of colour 1, or all of them.
    GridCells Hint(const std::vector<Vec2Int>& places = {}) {
        GridCells headers;
        for (const auto& [header, cells] : table->GetHeadersByColor(1)) {
            // Cell positions count rows downwards as negative, so the header in column 5, row 1
            // stands at (5, -1), and the factor turns it back into {5, 1}.
            if (!places.empty() && std::ranges::count(places, header->CellPosition() * Vec2Int(1, -1)) == 0) continue;
            for (const auto& cell : cells)
                cell->HintOutline()->Setup(*cell, cells, table->GetFieldConfig().hintOutlineColor);
            // Headers are collected in the table's order, not in the order of the places asked
            // for.
            headers.push_back(header);
        }
        hints->SetOutlineEnabledForGridHeader(1, headers);
        // A hint sends pieces travelling, and ExpectAtRest fails while one still moves.
        hand->Settle();
        ExpectAtRest();
        return headers;
    }

    Handle<IPolyHolder> Lay(std::string_view shapeId, Vec2Int cell) {
        auto piece = InTray(shapeId);
        Drag(piece, cell);
        return piece;
    }
};

TEST_F(HintTest, AFullHintSendsWrongPiecesBackAndLocksRightOnes) {
    Open();
    const auto wrong = Lay(Square, {0, 0});
    const auto right = Lay(Domino, {5, 1});
    EXPECT_TRUE(hints->CanUseHintForColor(1));
    Hint();
    EXPECT_THAT(hand->Pieces(Grid), ElementsAre(right));
    EXPECT_EQ(hints->UsedHintCount(), 1);
    EXPECT_FALSE(hints->CanUseHintForColor(1));
    EXPECT_FALSE(hints->IsAnyOutlineEnabled(2));

    // A piece confirmed by the hint is locked, so it can't be picked up again.
    EXPECT_FALSE(hand->Take(*right));
    hand->Release();
    // The wrong piece can still be taken, but a place that isn't its own no longer accepts it once
    // the colour is hinted.
    Drag(wrong, Vec2Int(0, 0));
    hand->Settle();
    EXPECT_FALSE(wrong->IsSnapped());
    hand->SolveColor();

    Open();
    EXPECT_EQ(hints->UsedHintCount(), 0);
    EXPECT_FALSE(hints->IsAnyOutlineEnabled(1));
}

TEST_F(HintTest, ASingleHintPrefersAWrongPieceThenTheTrayThenTheField) {
    OpenWithSingleHints();
    // The domino covers columns 4 and 5 of row 0, one column short of its place, and the bar
    // covers columns 4 to 6 of row 1, across the second domino's place.
    const auto astray = Lay(Domino, {4, 0});
    Lay(Bar, {4, 1});
    Hint({{5, 0}});
    EXPECT_EQ(astray->HeaderCellGridPosition(), Vec2Int(5, 0));

    const auto waiting = InTray(Domino);
    Hint({{5, 1}});
    EXPECT_THAT(hand->Pieces(Grid), testing::UnorderedElementsAre(astray, waiting)) << "The bar was in the way";

    const auto hinted = InTray(Bar);
    Hint({{0, 0}});
    // This bar covers columns 2 to 4 of row 1 and so blocks the square's place at {3, 0}. The hint
    // throws it out, but leaves the hinted bar at {0, 0} alone.
    const auto elsewhere = Lay(Bar, {2, 1});
    Hint({{3, 0}});
    EXPECT_FALSE(elsewhere->IsSnapped());
    EXPECT_EQ(hinted->HeaderCellGridPosition(), Vec2Int(0, 0));
}

TEST_F(HintTest, ASingleHintFetchesAPieceFromAnUnhintedPlaceOnly) {
    OpenWithSingleHints();
    Hint({{5, 0}});
    const auto hinted = hand->Pieces(Grid).at(0);
    const auto elsewhere = Lay(Domino, {0, 0});
    // Both dominoes are on the field, so the tray has none to offer. The one at {0, 0} has to
    // move, since the other already fills a hinted place.
    Hint({{5, 1}});
    EXPECT_EQ(hinted->HeaderCellGridPosition(), Vec2Int(5, 0));
    EXPECT_EQ(elsewhere->HeaderCellGridPosition(), Vec2Int(5, 1));
}

TEST_F(HintTest, SingleHintsSkipFilledPlacesAndSurviveAReset) {
    OpenWithSingleHints();
    Lay(Square, {3, 0});
    Lay(Domino, {0, 0});
    EXPECT_THAT(hints->GetHiddenCorrectlyInsertedGridHeaders(1), ElementsAre(Cell({3, 0})));

    Hint({{0, 0}, {0, 1}, {5, 0}});
    // The domino place at {5, 1} is still open. Filling it by hand uses up the last place a hint
    // could serve.
    EXPECT_TRUE(hints->CanUseHintForColor(1));
    Lay(Domino, {5, 1});
    EXPECT_FALSE(hints->CanUseHintForColor(1));

    state->InvokeResetColor(1);
    hand->Settle();
    // The two bars and the domino on hinted places outlast the reset; the square and the domino
    // laid by hand go back.
    EXPECT_EQ(hand->Pieces(Grid).size(), 3);
    EXPECT_THAT(hints->GetHighlightedHeaders(1), ElementsAre(Cell({0, 0}), Cell({5, 0}), Cell({0, 1})));
    ExpectAtRest();
}

TEST_F(HintTest, PlacesFadeInOneAfterAnother) {
    Open();
    const GridCells headers = Hint();
    // Hint has shown the outlines already. Clearing them makes sure that an alpha above 0 comes
    // from the fade.
    for (const auto& header : headers) header->HintOutline()->ChangeColor(Color::Clear);
    const Task<> fade = board->View().GetHintOutlineHolderView()->FadeInHintsAsync(1, headers, {});
    StepFor(0.1s);
    EXPECT_GT(headers[0]->HintOutline()->CurrentColor().a, 0);
    EXPECT_EQ(headers[1]->HintOutline()->CurrentColor().a, 0);
    Await(fade);
    StepFor(0.3s);
    EXPECT_EQ(headers.back()->HintOutline()->CurrentColor().a, 1);
}

TEST_F(HintTest, AnUnknownColourIsReported) {
    Open();
    hints->SetOutlineEnabledForGridHeader(9, {});
    EXPECT_FALSE(hints->IsAllOutlineEnabled(9));
    EXPECT_EQ(hints->UsedHintCount(), 0);
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("Can't enable outline for color index: 9"),
                                           testing::HasSubstr("Can't check outline for color index: 9")));
}

}  // namespace
}  // namespace quillon
