/*
 * Builds the board the play tests share and holds their common check. SetUp swaps in silent audio
 * and fetches the gameplay models, Open replaces the board, and InTray and Drag move pieces
 * through the simulated hand. ExpectAtRest then compares the models with the views, piece by piece
 * and cell by cell. It is meant for a settled board, so a test that has set pieces moving calls
 * hand->Settle() first.
 */
#include "game/Gameplay/tests/Play/PlayTest.h"

#include <unordered_set>

#include "engine/ui/graphics/Canvas.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"

namespace quillon {

void PlayTest::SetUp() {
    // The fake has to be bound before the base SetUp, so that whatever is built there already gets
    // it.
    container.Bind<IAudioManager>().ToInstance(audio).AsOverride();
    ModulesTest::SetUp();
    module = container.Resolve<Container>("GameplayModule");
    settings = module->Resolve<GameSettings>();
    state = module->Resolve<GameStateModel>();
    table = module->Resolve<GameTableModel>();
    hints = module->Resolve<HintModel>();
    input = module->Resolve<IInputDispatcher>();
    hand.emplace(container, [this] { Step(); });
}

void PlayTest::TearDown() {
    // The board was built from the container, so it goes before the base class takes its own
    // things down.
    board.reset();
    ModulesTest::TearDown();
}

LevelData PlayTest::LevelOf(const std::vector<Piece>& pieces, std::vector<std::string> colors) {
    LevelData level;
    level.levelId = "test_1";
    level.colorQueue = ColorQueueType::Strict;
    level.gridConfig = {.field = std::vector<ShapeData>(144), .colors = std::move(colors)};
    for (const auto& [colorIndex, shapeId, header] : pieces) {
        for (const Vec2Int& offset : PatternConfig::CellsOf(shapeId)) {
            // The field is 12 by 12, stored row by row, and offsets count downwards as negative.
            // For a square with its header at {3, 0}, the cell at offset (0, -1) lands at (0 + 1)
            // * 12 + 3 = 15. Only the header cell carries the shape id; the others have just the
            // colour.
            level.gridConfig.field.at((header.y - offset.y) * 12 + header.x + offset.x) = {
                colorIndex, offset == Vec2Int() ? shapeId : ""};
        }
    }
    return level;
}

LevelData PlayTest::SmallLevel() {
    return LevelOf({{1, Bar, {0, 0}},
                    {1, Bar, {0, 1}},
                    {1, Square, {3, 0}},
                    {1, Domino, {5, 0}},
                    {1, Domino, {5, 1}},
                    {2, Block, {8, 8}}});
}

LevelData PlayTest::Built(std::string_view levelId) {
    for (const LevelData& level : BuiltLevels()) {
        if (level.levelId == levelId) return level;
    }
    throw std::runtime_error("No such level was built");
}

void PlayTest::Open(const LevelData& level) {
    board.reset();
    // Lets a frame pass between the old board and the new one, which emplace alone would not do.
    Step();
    board.emplace(container, level);
    Step();
}

Handle<IPolyHolder> PlayTest::InTray(std::string_view shapeId) const {
    for (const auto& piece : hand->Pieces(Table)) {
        if (piece->Model().shapeName == shapeId) return piece;
    }
    // Null when no such piece is left. Drag dereferences its piece, so ask only for shapes known
    // to be in the tray.
    return nullptr;
}

void PlayTest::Drag(const Handle<IPolyHolder>& piece, Vec2 point) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does keep the hand
    // from carrying a wrong piece.
    ASSERT_EQ(hand->Take(*piece), piece);
    hand->CarryTo(point);
    hand->Release();
}

void PlayTest::DragToTray(const Handle<IPolyHolder>& piece) {
    // Drag places the header, while here the middle of the piece should hit the tray's centre.
    // With a bar whose header is 200 left of its last cell, the header goes 100 left of the centre
    // and the last cell 100 right of it.
    const Vec2 toHeader = piece->HeaderPolyCell()->WorldPosition() - piece->Cells().back()->WorldPosition();
    Drag(piece, TrayRect().Center() + toHeader / 2.0F);
}

void PlayTest::ExpectAtRest() const {
    EXPECT_FALSE(state->isMovingPoly);
    std::unordered_set<Handle<IGridCell>> covered;
    for (const auto& [colorIndex, pieces] : table->Polyominoes()) {
        for (const auto& [piece, position] : pieces) {
            SCOPED_TRACE(piece->Model().polyName);
            const auto view = piece.As<PolyominoHolderView>();
            EXPECT_TRUE(piece->Model().isDragEnabled);
            EXPECT_FALSE(view->GetCanvas().OverridesSorting());
            EXPECT_EQ(piece->Model().currentPosition, position);
            EXPECT_EQ(piece->IsSnapped(), position == Grid);
            // Pieces of every colour stay in the model, but in the tray only those of the selected
            // colour are drawn.
            if (position == Table) EXPECT_EQ(view->GetCanvas().IsEnabled(), colorIndex == state->ColorIndex.Value());

            for (const auto& cell : piece->Cells()) {
                const auto under = cell->NearestGridCell();
                if (position == Table) {
                    EXPECT_FALSE(under);
                    EXPECT_EQ(cell->Parent()->Scale(), Vec2(1));
                    EXPECT_TRUE(TrayRect().Contains(cell->WorldPosition()));
                    continue;
                }
                // insert reports false when another piece has claimed the cell already.
                EXPECT_TRUE(covered.insert(under).second) << "Two pieces overlap";
                EXPECT_EQ(under->ColorIndex(), colorIndex);
                // Every cell must be shifted by the same amount as the header. A domino on {5, 1}
                // has its second cell, at offset (1, 0), over (6, -1); the difference (5, -1) is
                // the header's place with its row negated.
                EXPECT_EQ(under->CellPosition() - cell->CellPosition(),
                          *piece->HeaderCellGridPosition() * Vec2Int(1, -1));
                EXPECT_LT(distance(cell->WorldPosition(), under->Rect().WorldPosition()), 0.01F);
            }
        }
    }
    for (const auto& cell : table->PictureCells()) {
        // Checked both ways: a filled cell has a piece on it, and a cell under a piece counts as
        // filled.
        EXPECT_EQ(cell->IsFilled(), covered.contains(cell));
        EXPECT_NE(cell->CurrentState(), GridCellState::SelectedHighlighted);
    }
}

}  // namespace quillon
