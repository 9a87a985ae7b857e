/*
 * Tests the board's model without its real views: the table of cells and pieces, the search for a
 * place, and the rules and measures of a single piece. Fakes stand in for grid cells and pieces,
 * placed in the world by simple pictures, so that distances can be worked out by hand. The table
 * only knows what it is given through Initialize and AddPolyominoToColor, and it reports changes
 * through events that the tests write down in order.
 */
#include <fmt/ranges.h>

#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyPlaceFinder.h"
#include "game/Gameplay/src/Infrastructure/Model/TableConfig.h"
#include "game/Gameplay/tests/Model/Fakes.h"
#include "tests/support/SceneTest.h"

namespace quillon {

namespace {

using enum PolyominoGamePosition;
using testing::ElementsAre;
using testing::HasSubstr;

// Two cells side by side, with the left one as the header.
constexpr auto Domino = "2_2_11";
/// Its header is not its leftmost cell.
constexpr auto Hook = "3_2_0111";

/// Cells of 100 units, the top left one at the world's origin.
class BoardModelTest : public SceneTest {
protected:
    /// A digit is a free cell of that colour, '#' a filled one of colour 1, and '.' an excess one.
    void LayOut(const std::vector<std::string>& picture) {
        // A new layout replaces the rows only. Nodes from an earlier one stay under the field, so
        // a test that depends on sibling indexes should lay out once.
        rows.assign(picture.size(), {});
        for (int row = 0; row < std::ssize(picture); ++row) {
            for (int column = 0; const char letter : picture[row]) {
                const auto cell = field->AddChild("Cell")->Add<FakeGridCell>();
                // Rows count downward and world y upward, so row 1 gets y = -1 and lies at -100.
                cell->position = {column++, -row};
                cell->GetNode().SetWorldPosition(Vec2(cell->position) * 100.0F);
                cell->filled = letter == '#';
                cell->color = letter == '.' ? 0 : cell->filled ? 1 : letter - '0';
                if (letter == '.') cell->state = GridCellState::Excess;
                rows[row].emplace_back(cell);
            }
        }
    }

    Handle<FakeGridCell> At(int column, int row) const { return rows[row][column].As<FakeGridCell>(); }

    // With no position given, the header lies right on the top left cell. The cells keep the order
    // of the pattern, header first, and Place prints them in that order.
    Handle<FakePoly> Piece(int color, const std::string& shape = Domino, Vec2 headerAt = {}) {
        const auto poly = root.AddChild("Piece")->Add<FakePoly>();
        poly->model = {.shapeName = shape, .colorIndex = color, .services = {.gameStateModel = state}};
        for (const Vec2Int& offset : PatternConfig::CellsOf(shape)) {
            const auto cell = poly->GetNode().AddChild("Cell")->Add<FakePolyCell>();
            cell->GetNode().SetWorldPosition(headerAt + Vec2(offset) * 100.0F);
            cell->offset = offset;
            cell->color = color;
            cell->shape = shape;
            poly->cells.emplace_back(cell);
        }
        return poly;
    }

    /// "column,row" for each cell of the piece, and "-" for one with no place.
    static std::string Place(const FakePoly& poly) {
        std::vector<std::string> places;
        for (const auto& cell : poly.cells) {
            const auto under = cell->NearestGridCell();
            places.push_back(under ? fmt::format("{},{}", under->CellPosition().x, -under->CellPosition().y) : "-");
        }
        return fmt::format("{}", fmt::join(places, " "));
    }

    Handle<Node> field = root.AddChild("Field");
    GridRows rows;
    std::shared_ptr<GameStateModel> state = std::make_shared<GameStateModel>();
    GameTableModel table;
};

TEST_F(BoardModelTest, LinksEachCellToTheHeaderOfItsPlace) {
    LayOut({"2111", ".1.."});
    At(0, 0)->shape = "1_1_1";
    // The hook covers its header, the cell below it and the one to the left of that. The last is
    // the excess cell at 0,1, which is why the family has two members and not three.
    At(1, 0)->shape = Hook;
    At(2, 0)->shape = Domino;
    table.Initialize(rows, {}, {});

    const auto families = table.GetHeadersByColor(1);
    ASSERT_EQ(families.size(), 2);
    EXPECT_EQ(families[0].familyCells, (GridCells{At(1, 0), At(1, 1)})) << "the excess cell is left out";
    EXPECT_EQ(families[1].header, At(2, 0));
    EXPECT_EQ(At(3, 0)->header, At(2, 0));
    EXPECT_EQ(At(2, 0)->header, At(2, 0));
    EXPECT_FALSE(At(0, 1)->header);

    // With nothing selected the answer is 0, not what the sum below would give for no cells.
    EXPECT_EQ(table.GetSiblingIndexToPasteCompletedTexture(), 0);
    At(1, 0)->state = At(1, 1)->state = GridCellState::Selected;
    // Eight cells were laid out and two are selected: 8 - 4 - 1 = 3.
    EXPECT_EQ(table.GetSiblingIndexToPasteCompletedTexture(), 8 - 2 * 2 - 1);

    // The last column has no cell to its right, so the second half of this domino falls outside
    // the rows.
    At(3, 0)->shape = Domino;
    EXPECT_THROW(table.Initialize(rows, {}, {}), std::out_of_range);
}

TEST_F(BoardModelTest, TracksWherePiecesLie) {
    const Polies polies{Piece(2), Piece(2), Piece(2), Piece(2)};
    for (const auto& poly : polies) table.AddPolyominoToColor(2, poly);
    table.AddPolyominoToColor(1, Piece(1));
    std::vector<std::string> heard;
    Subscriptions listening;
    listening += table.OnPolyMoved.Subscribe([&] { heard.emplace_back("moved"); });
    listening += table.OnTableUpdated.Subscribe([&](int color, float fill, const Polies& moved) {
        heard.push_back(fmt::format("{} {} {}", color, fill, moved.size()));
    });

    // The piece in the middle was not added to the table. It is logged as an error, and the two
    // around it still move.
    table.UpdatePolyPositions(2, {polies[0], Piece(2), polies[1]}, Grid);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("polyomino that doesn't exist")));
    // Five pieces were added and two have moved to the grid.
    EXPECT_EQ(table.GetPoliesCount(Table), 3);
    EXPECT_FALSE(table.IsAllPoliesPlaced(2));

    table.SetPositionForAllPolies(2, Grid);
    // A colour without pieces changes nothing and raises no event.
    table.SetPositionForAllPolies(7, Grid);
    // The first call moves two of four pieces, hence a fill of 0.5, yet passes on its list of
    // three, unknown piece included. The second reports the full colour once, without an event for
    // each piece.
    EXPECT_THAT(heard, ElementsAre("moved", "moved", "2 0.5 3", "2 1 4"));
    EXPECT_TRUE(table.IsAllPoliesPlaced(2));
    // An unknown colour counts as placed, because no piece of it is missing. Asking for its count
    // is an error all the same.
    EXPECT_TRUE(table.IsAllPoliesPlaced(7));
    EXPECT_THAT([&] { table.GetPoliesCount(Grid, 7); }, testing::ThrowsMessage<std::out_of_range>("7 doesn't exist!"));
}

TEST_F(BoardModelTest, RelaysItsPiecesEventsUntilItIsCleared) {
    const Handle<IPolyHolder> poly = Piece(1);
    table.AddPolyominoToColor(1, poly);
    // The drag event carries the position last recorded for the piece, so it has to be on the grid
    // first to be heard as coming from the field.
    table.UpdatePolyPositions(1, {poly}, Grid);
    std::vector<std::string> heard;
    Subscriptions listening;
    listening += table.OnPolyDragStarted.Subscribe(
        [&](const PolyLocation& from) { heard.emplace_back(from.gamePosition == Grid ? "from field" : "from tray"); });
    listening += table.OnPolyMoveStarted.Subscribe([&] { heard.emplace_back("moves"); });

    // The first round is relayed and ends with Clear. The second raises the same events on the
    // same piece and must not be heard.
    for (int round = 0; round < 2; ++round) {
        poly->OnDragStarted.Raise(poly);
        poly->OnMoveStarted.Raise(poly);
        table.Clear();
    }
    EXPECT_THAT(heard, ElementsAre("from field", "moves"));
}

TEST_F(BoardModelTest, FindsTheNearestPlaceThatFits) {
    // Positions are in world units, with cells 100 apart. In the hook's case the header is closest
    // to the left column, but there the shape would cross the left edge, and the bottom row has no
    // room below. The place at 1,0 is left, 90 across and 80 up, about 120 away and still within
    // the reach of 130.
    const struct {
        const char* what;
        std::vector<std::string> picture;
        const char* shape;
        Vec2 headerAt;
        const char* place;
    } cases[]{
        {"the nearer of two", {"111"}, Domino, {60, 0}, "1,0 2,0"},
        {"the upper left of equals", {"111", "111"}, Domino, {50, -50}, "0,0 1,0"},
        {"past a filled cell", {"#11"}, Domino, {0, 0}, "1,0 2,0"},
        {"not on another colour", {"12"}, Domino, {0, 0}, "- -"},
        {"not off the right edge", {"11"}, Domino, {100, 0}, "0,0 1,0"},
        {"not off the left or the bottom edge", {"11", "11"}, Hook, {10, -80}, "1,0 0,1 1,1"},
        {"just within reach", {"11"}, Domino, {0, 130}, "0,0 1,0"},
        {"out of reach", {"11"}, Domino, {0, 131}, "- -"},
    };
    for (const auto& [what, picture, shape, headerAt, place] : cases) {
        LayOut(picture);
        const auto poly = Piece(1, shape, headerAt);
        // The place of the last search must not stand in the way of the next.
        for (int search = 0; search < 2; ++search) {
            // The flag is false for a search by distance, as when a player drops a piece.
            PolyPlaceFinder::TryToSnapNearCell(rows, poly->cells, false);
            EXPECT_EQ(Place(*poly), place) << what;
        }
    }
}

TEST_F(BoardModelTest, FindsAPiecesOwnPlaceFromAnywhere) {
    LayOut({"11.", ".11"});
    At(1, 1)->shape = Domino;
    const auto poly = Piece(1, Domino, {5000, 5000});

    // With the flag set, distance no longer counts: the piece finds the header that carries its
    // shape, although it lies thousands of units away.
    PolyPlaceFinder::TryToSnapNearCell(rows, poly->cells, true);
    EXPECT_EQ(Place(*poly), "1,1 2,1");
    // A header cell that is passed in takes precedence over the one that carries the shape.
    PolyPlaceFinder::TryToSnapNearCell(rows, poly->cells, true, At(0, 0));
    EXPECT_EQ(Place(*poly), "0,0 1,0");
}

TEST_F(BoardModelTest, APieceKnowsWhetherItMayBeDraggedAndWhereItRides) {
    const auto poly = Piece(2);
    PolyModel& model = poly->model;
    state->ColorIndex.SetValue(2);
    EXPECT_TRUE(model.IsCurrentGameColor());
    EXPECT_TRUE(model.AllowedToDrag());
    // Another piece of the same colour is the allowed one now, so the right colour alone is no
    // longer enough.
    state->allowedPolyToInsert = Piece(2);
    EXPECT_FALSE(model.AllowedToDrag());
    state->allowedPolyToInsert = poly;
    EXPECT_TRUE(model.AllowedToDrag());

    poly->GetNode().Place({.size = {200, 100}, .offset = {7, 9}});
    scene.GetInput().FeedPointerMove({300, 400});
    // The pointer's new position only takes effect with the next frame, and SetupForDrag reads it.
    Step();
    model.SetupForDrag(poly->GetNode(), Vec2(2), 0.25F, {4, 8});
    EXPECT_EQ(model.dragStartPoint, Vec2(7, 9));
    // The piece rides above the pointer: 400 + 16 + 100 + 480 = 996, where 16 is the offset's 8 at
    // a scale of 2. The offset's 4 in x is not applied, so x stays at 300.
    EXPECT_EQ(model.startMovePosition, Vec2(300, 400 + 2 * 8 + 100 + 480));
}

// The pattern is read in rows of two, which gives four rows with one gap. The middle is measured
// from the header: half a cell right and one and a half down. The hook's header is in its right
// column, so its middle lies to the left.
TEST(ShapeMeasuresTest, GiveAShapesSizeAndMiddle) {
    const auto cells = PatternConfig::CellsOf("7_2_11011111");
    EXPECT_EQ(PolyModel::FindMaxIndexes(cells), Vec2Int(2, 4));
    EXPECT_EQ(PolyModel::CalculateOffset(cells, Vec2(100)), Vec2(50, -150));
    EXPECT_EQ(PolyModel::CalculateOffset(PatternConfig::CellsOf(Hook), Vec2(100)), Vec2(-50, -50));
}

// Up to three pieces fit in one row. A group holds eight, so eleven pieces fill one group and
// leave three over.
TEST(TableConfigTest, FillsOneGroupAndGoesToTwoRowsPastThreePieces) {
    EXPECT_EQ(TableConfig::Create(3).ToString(), "GroupCount: 3, RecentCount: 0, ConstraintCount: 1");
    EXPECT_EQ(TableConfig::Create(4).ToString(), "GroupCount: 4, RecentCount: 0, ConstraintCount: 2");
    EXPECT_EQ(TableConfig::Create(11).ToString(), "GroupCount: 8, RecentCount: 3, ConstraintCount: 2");
}

}  // namespace

}  // namespace quillon
