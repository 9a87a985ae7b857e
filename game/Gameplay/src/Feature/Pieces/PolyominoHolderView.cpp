/*
 * Builds a piece from its shape, answers questions about its cells and moves them between the
 * field and its own node. BuildHolder has to run first, since it fills the model and with it the
 * services that most other methods reach through Services(). The two cell lists are filled and
 * emptied together and share one order.
 */
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/graphics/Canvas.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

PolyModel& PolyominoHolderView::Model() {
    // The count stays 0 until BuildHolder has run, so a clone throws here as well.
    if (model_.cellsCount == 0) throw std::logic_error("The piece has not been built");
    return model_;
}

bool PolyominoHolderView::IsSnapped() const {
    // Also true for a piece without cells.
    return std::ranges::all_of(cells_, [](const auto& cell) { return cell->IsSnapped(); });
}

std::optional<Vec2Int> PolyominoHolderView::HeaderCellGridPosition() const {
    const auto header = HeaderPolyCell();
    if (!header || !header->NearestGridCell()) return std::nullopt;
    // Rows count downwards from 0 in the result, but go negative on the field: cell (3, -2)
    // becomes (3, 2).
    return header->NearestGridCell()->CellPosition() * Vec2Int(1, -1);
}

Handle<IPolyominoCell> PolyominoHolderView::HeaderPolyCell() const {
    const auto found = std::ranges::find_if(cells_, [](const auto& cell) { return cell->IsHeader(); });
    return found != cells_.end() ? *found : nullptr;
}

void PolyominoHolderView::BuildHolder(std::span<const Vec2Int> config, Color color, int colorIndex,
                                      std::string shapeName, PolyServices services) {
    Node& rect = GetNode();
    rect.SetName(fmt::format("Poly_[{}]_[{}]", colorIndex, shapeName));
    // Adds to both lists, so building again needs RemoveCells first.
    for (const Vec2Int& index : config) {
        const auto cell = parts_.cellPrefab.Instantiate(rect);
        const Vec2 offset = PolyModel::CalculateOffset(config, cell->BackgroundSize());
        cell->Setup(index, color, offset, colorIndex, shapeName, *this);
        cellViews_.push_back(cell);
        cells_.emplace_back(cell);
    }
    // The name is moved away only now, after each cell has received it. The model must be set
    // before the loop below, which asks it for the current colour.
    model_ = {.shapeName = std::move(shapeName),
              .polyName = rect.Name(),
              .colorIndex = colorIndex,
              .cellsCount = static_cast<int>(cells_.size()),
              .services = std::move(services)};
    ConnectToInput();

    // A shape without cells throws here.
    const IPolyominoCell& first = *cells_.at(0);
    rect.SetSize(Vec2(PolyModel::FindMaxIndexes(config)) * first.BackgroundSize() + first.TableOutlineSize());
    // A second loop, because an outline is worked out from all the cells of the piece.
    for (const auto& cell : cellViews_) {
        cell->SetupOutline(cells_, Color::White);
        if (!model_.IsCurrentGameColor()) cell->HideOutline();
        cell->MoveShadowToHolder(rect);
        cell->MoveTableOutlineToHolder(rect);
    }
}

void PolyominoHolderView::ShowHide(bool show) {
    // Only the canvas is switched, so the node and its components stay in place.
    parts_.canvas->SetEnabled(show);
}

void PolyominoHolderView::RemoveCells() {
    // Those on the field may have gone with it.
    for (const auto& cell : std::exchange(cellViews_, {})) {
        if (cell) cell->Destroy();
    }
    // Emptied as well, or it would keep handles to destroyed cells.
    cells_.clear();
}

void PolyominoHolderView::ShowOutlineInCells(Color color) {
    for (const auto& cell : cellViews_) cell->ShowOutline(color);
}

void PolyominoHolderView::HideOutline(bool animated) {
    const Seconds duration = animated ? Services().gameTableModel->ColorChangeAnimationConfig().duration : 0s;
    for (const auto& cell : cellViews_) cell->HideOutline(duration);
}

void PolyominoHolderView::ChangeCellsOutlineColor(bool correctGridPosition) const {
    for (const auto& cell : cellViews_) cell->ChangeOutlineColor(correctGridPosition ? Color::White : Color{1, 0, 0});
}

void PolyominoHolderView::SetParent(Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetScale(1);
}

void PolyominoHolderView::UniteCellsInHolder() {
    // Comes before the early return, so a hidden piece is shown even if its cells are already at
    // home.
    ShowHide(true);
    Node& rect = GetNode();
    // Cells already in the holder keep their position and scale. A piece without cells returns
    // here too, before front() is called.
    if (std::ranges::all_of(cells_, [&](const auto& cell) { return cell->Parent().Get() == &rect; })) return;

    // The cells stay where they are on the screen, and as large.
    Rect around{cells_.front()->WorldPosition(), cells_.front()->WorldPosition()};
    for (const auto& cell : cells_) {
        around = {glm::min(around.min, cell->WorldPosition()), glm::max(around.max, cell->WorldPosition())};
    }
    // The node must have its new place and scale before it takes the cells. With cells at x = 100,
    // 166 and 232 it goes to 166, the middle of the box.
    SetPosition(around.Center());
    rect.SetScale(parts_.polySettings.takenScale);

    for (const auto& cell : cellViews_) cell->PlaceInHolder(rect, SelectedColor());
    for (const auto& cell : cellViews_) cell->MoveTableOutlineToHolder(rect);
}

void PolyominoHolderView::Destroy() {
    // The node lives until the end of the frame, but the piece must not act any more.
    input_.Clear();
    animator_.KillCurrent();
    GetNode().Destroy();
}

int PolyominoHolderView::SelectedColor() const {
    // This is the colour selected in the game, which may differ from the piece's own.
    return Services().gameStateModel->ColorIndex.Value();
}

void PolyominoHolderView::PlaySound(const std::string& soundName, float volume) const {
    // Keeps pieces silent outside play, such as while a board is being set up or after a win.
    if (Services().gameStateModel->State.Value() != GameState::Playing) return;
    Services().audioManager->PlaySound(soundName, volume);
}

}  // namespace quillon
