#pragma once

#include <optional>

#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "tests/support/ModulesTest.h"
#include "tests/support/board/BareBoard.h"
#include "tests/support/board/BoardPlayer.h"
#include "tests/support/fakes/FakeAudioManager.h"

namespace quillon {

/// A bare board under the pointer.
class PlayTest : public ModulesTest {
protected:
    using enum PolyominoGamePosition;

    static constexpr auto Bar = "3_3_111";
    static constexpr auto Square = "4_2_1111";
    static constexpr auto Domino = "2_2_11";
    static constexpr auto Block = "16_4_1111111111111111";

    struct Piece {
        int colorIndex;
        std::string shapeId;
        /// Column and row.
        Vec2Int header;
    };

    void SetUp() override;
    void TearDown() override;

    static LevelData LevelOf(const std::vector<Piece>& pieces,
                             std::vector<std::string> colors = {"#E4572E", "#17A699"});
    /// Colour 1 is a strip of 7 by 2 cells at the top left: two bars, the square and two dominoes. Colour 2 is the
    /// block.
    static LevelData SmallLevel();
    static LevelData Built(std::string_view levelId);

    void Open(const LevelData& level = SmallLevel());
    void Select(int colorIndex) const { state->ColorIndex.SetValue(colorIndex); }
    /// Of the selected colour.
    Handle<IPolyHolder> InTray(std::string_view shapeId) const;
    Handle<IGridCell> Cell(Vec2Int columnAndRow) const { return table->GetGridCells()[columnAndRow.y][columnAndRow.x]; }
    Rect TrayRect() const { return board->View().GetTableView()->Rect().WorldRect(); }

    /// Takes the piece, and lets it go with its header there.
    void Drag(const Handle<IPolyHolder>& piece, Vec2 point);
    void Drag(const Handle<IPolyHolder>& piece, Vec2Int cell) { Drag(piece, Cell(cell)->Rect().WorldPosition()); }
    void DragToTray(const Handle<IPolyHolder>& piece);

    /// Nothing moves, no two pieces overlap on the field, and the model and the views tell the same.
    void ExpectAtRest() const;

    std::shared_ptr<FakeAudioManager> audio = std::make_shared<FakeAudioManager>();
    std::shared_ptr<Container> module;
    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<GameStateModel> state;
    std::shared_ptr<GameTableModel> table;
    std::shared_ptr<HintModel> hints;
    std::shared_ptr<IInputDispatcher> input;
    std::optional<BareBoard> board;
    std::optional<BoardPlayer> hand;
};

}  // namespace quillon
