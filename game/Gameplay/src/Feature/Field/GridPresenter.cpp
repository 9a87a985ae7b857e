/*
 * Lays a level's field out on the cell views, then keeps selection and drawing order in step with
 * the game. Initialize validates, places and outlines the cells, hands them to the table model and
 * only then subscribes, because the listeners read the cells back from that model. After that, a
 * change of colour reselects and restacks the picture, while a piece moving on the field restacks
 * just the selected colour and the dividers. Dispose ends the subscriptions and the running entry
 * or exit.
 */
#include "game/Gameplay/src/Feature/Field/GridPresenter.h"

#include <map>
#include <ranges>

#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/GameCommon/src/Infrastructure/Shapes/FieldHelper.h"
#include "game/Gameplay/src/Feature/Field/FieldGridsView.h"
#include "game/Gameplay/src/Feature/Field/FieldValidation.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelData.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"

namespace quillon {

namespace {

// Collects up to eight cells around a position, from the row above to the row below, each from the
// left. Since y counts upward here, the neighbours of (3, -2) start at (2, -1).
GridCells NeighboursInPicture(const GridRows& rows, Vec2Int position) {
    GridCells neighbours;
    for (const int y : {1, 0, -1}) {
        for (const int x : {-1, 0, 1}) {
            auto cell = x == 0 && y == 0 ? nullptr : CellAt(rows, position + Vec2Int(x, y));
            // Excess cells are left out, so that a side facing one still gets its outline.
            if (cell && cell->CurrentState() != GridCellState::Excess) neighbours.push_back(std::move(cell));
        }
    }
    return neighbours;
}

// Walking the map goes from the lowest drawn cell to the topmost. The cells must share a parent,
// as two with the same index would overwrite each other.
std::map<int, IGridCell*> BySiblingIndex(const GridCells& cells) {
    std::map<int, IGridCell*> sorted;
    for (const auto& cell : cells) sorted[cell->SiblingIndex()] = cell.Get();
    return sorted;
}

}  // namespace

GridPresenter::GridPresenter(std::shared_ptr<GameStateModel> gameStateModel, std::shared_ptr<IColorModel> colorModel,
                             std::shared_ptr<GameTableModel> gameTableModel, std::shared_ptr<GameSettings> gameSettings,
                             std::shared_ptr<GridCommonModel> gridCommonModel)
    : gameStateModel_(std::move(gameStateModel)),
      colorModel_(std::move(colorModel)),
      gameTableModel_(std::move(gameTableModel)),
      gameSettings_(std::move(gameSettings)),
      gridCommonModel_(std::move(gridCommonModel)) {}

void GridPresenter::Initialize(const FieldData& fieldData, Handle<FieldGridsView> fieldView) {
    // Throws before the view is touched. LayOutCells relies on the exact cell count that this
    // guarantees.
    ValidateField(fieldData, gameStateModel_->levelId);
    fieldView_ = std::move(fieldView);
    const FieldConfig& fieldConfig = fieldView_->GetFieldConfig();
    const AnimationConfig colorChange{fieldConfig.colorChangeAnimationDurationSec, fieldConfig.colorChangeEase};

    CentrePicture(fieldData);
    GridRows rows = LayOutCells(fieldData, colorChange);
    // Runs after the whole layout, because a cell's outline depends on whether cells placed after
    // it are excess.
    OutlinePicture(rows);
    gameTableModel_->Initialize(std::move(rows), fieldConfig, colorChange);
    Subscribe();
}

void GridPresenter::Dispose() {
    subscriptions_.Clear();
    entryOrExit_.Kill();
}

void GridPresenter::PrepareToEntryAnimation() {
    FadeAnimatorService::PrepareToEntryAnimation(*fieldView_);
}

Task<> GridPresenter::EntryAsync(AnimatedEntryConfig config, CancellationToken) {
    return entryOrExit_ = FadeAnimatorService::AnimateEntry(*fieldView_, config.gridEntryDuration, config.gridEase);
}

Task<> GridPresenter::ExitAsync(AnimatedEntryConfig config, CancellationToken) {
    // Entry and exit animate the same view, so an entry that is still running is stopped first.
    entryOrExit_.Kill();
    return entryOrExit_ = FadeAnimatorService::AnimateExit(*fieldView_, config.exitDuration, config.exitEase,
                                                           config.exitFade, config.exitScale);
}

void GridPresenter::CentrePicture(const FieldData& fieldData) const {
    const Vec2 cellSize = fieldView_->GridCells().front().front()->Size();
    // Each unit of offset shifts the field by half a cell, with y negated: an offset of (2, 1) and
    // cells of 100 by 100 give (100, -50).
    fieldView_->SetAnchoredPosition(gridCommonModel_->GetOffset(fieldData) * cellSize * Vec2(0.5F, -0.5F));
}

GridRows GridPresenter::LayOutCells(const FieldData& fieldData, AnimationConfig colorChange) const {
    const auto& colors = fieldView_->ColorConfig(gameSettings_->GameplayFlowColorByColor(),
                                                 gameSettings_->GameplayProgressionInsteadColorChoose());

    GridRows rows(FieldHelper::RowCount);
    for (int index = 0; const auto& [colorIndex, shapeId] : fieldData.field) {
        // The field is stored row by row: with 8 columns, index 19 would be column 3, row 2.
        const Vec2Int place(index % FieldHelper::ColumnCount, index / FieldHelper::ColumnCount);
        const auto& cell = fieldView_->GridCells()[place.y][place.x];
        if (colorIndex == 0) {
            // SetEmpty still deactivates the holder, so it has to come before DestroyHolder.
            cell->SetEmpty();
            cell->DestroyHolder();
        } else {
            cell->Initialize(place, shapeId, colorIndex, colorModel_->GetFakeColorIndexByOrigin(colorIndex),
                             colorChange, colors);
        }
        // Empty cells are added too, which keeps a cell's place in its row equal to its column.
        rows[place.y].emplace_back(cell);
        ++index;
    }
    return rows;
}

void GridPresenter::OutlinePicture(const GridRows& rows) const {
    for (const auto& cell : fieldView_->GridCells() | std::views::join) {
        // LayOutCells gives an excess cell no position or colours and destroys its holder, so
        // there is nothing to outline.
        if (cell->CurrentState() == GridCellState::Excess) continue;
        cell->AdjustFieldOutline(NeighboursInPicture(rows, cell->CellPosition()), fieldView_->CellsContainer());
    }
}

void GridPresenter::Subscribe() {
    const auto reorderIfOnField = [this](PolyominoGamePosition position) {
        if (position == PolyominoGamePosition::Grid) ReorderForDividers();
    };

    subscriptions_ += gameStateModel_->ColorIndex.AddListener([this] { OnColorSelected(); }, false);
    subscriptions_ += colorModel_->OnColorCompleted.Subscribe([this] {
        if (colorModel_->IsAllColorsCompleted()) UnselectAll();
    });
    subscriptions_ +=
        gameTableModel_->OnPolyMoved.Subscribe([=, this](const Handle<IPolyHolder>&, PolyominoGamePosition position) {
            // Moves reported outside play are ignored here, while the two start events below are
            // not filtered by state.
            if (IsPlaying()) reorderIfOnField(position);
        });
    subscriptions_ += gameTableModel_->OnPolyDragStarted.Subscribe(
        [=](const PolyLocation& location) { reorderIfOnField(location.gamePosition); });
    subscriptions_ += gameTableModel_->OnPolyMoveStarted.Subscribe(
        [=](const Handle<IPolyHolder>& poly) { reorderIfOnField(poly->Model().currentPosition); });
}

// Also serves as the animated flag of Select and Unselect, so cells fade during play and change at
// once while a level is being set up.
bool GridPresenter::IsPlaying() const {
    return gameStateModel_->State.Value() == GameState::Playing;
}

GridCells GridPresenter::CellsOfSelectedColor() const {
    GridCells cells = gameTableModel_->PictureCells();
    std::erase_if(cells, [&](const auto& cell) { return cell->ColorIndex() != gameStateModel_->ColorIndex.Value(); });
    return cells;
}

void GridPresenter::OnColorSelected() const {
    if (gameStateModel_->State.Value() == GameState::Win) return;

    const GridCells selected = CellsOfSelectedColor();
    // Clearing the whole picture saves remembering the previous colour. A cell that was selected
    // and stays so has its fade-out stopped by the Select that follows.
    UnselectAll();
    for (const auto& cell : selected) cell->Select(IsPlaying());
    for (const auto& cell : gameTableModel_->PictureCells()) cell->MoveInParent();
    ReorderForDividers();

    if (selected.empty()) return;
    // Read after the restacking, which changes the indexes. If the lowest selected cell is at 12,
    // the shadows are sent to 11, 10, 9 and so on.
    int lowest = BySiblingIndex(selected).begin()->first;
    for (const auto& cell : selected) cell->MoveShadow(--lowest);
}

void GridPresenter::UnselectAll() const {
    for (const auto& cell : gameTableModel_->PictureCells()) cell->Unselect(IsPlaying());
}

void GridPresenter::ReorderForDividers() const {
    // The order is taken once, before anything moves, so both passes keep the cells' order among
    // themselves although each raise changes the indexes.
    const auto cells = BySiblingIndex(CellsOfSelectedColor());
    const auto raise = [&](bool filled) {
        for (const auto& [index, cell] : cells) {
            if (cell->IsFilled() == filled) cell->Rect().SetAsLastSibling();
        }
    };
    // Each of these three steps goes on top of the one before, so their order is the stacking
    // order.
    raise(false);
    fieldView_->DividersView()->SetAsLastSibling();
    raise(true);
}

}  // namespace quillon
