/*
 * Turns moves of pieces into a snapshot of the field for saving. `UpdateProgression` hands each
 * moved piece to `Record`, which compares its present item from `ItemOf` with the remembered one,
 * and the whole grid is listed only if some item differs. The table model must already hold the
 * new positions by then.
 */
#include "game/Gameplay/src/Feature/Progress/ProgressionBuilder.h"

#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"

namespace quillon {

ProgressionBuilder::ProgressionBuilder(std::shared_ptr<GameTableModel> gameTableModel)
    : gameTableModel_(std::move(gameTableModel)) {
    for (const auto& [colorIndex, pieces] : gameTableModel_->Polyominoes())
        totalPoliesCount_ += static_cast<int>(pieces.size());
}

std::optional<LevelFieldProgression> ProgressionBuilder::UpdateProgression(const Polies& movedPolies) {
    bool changed = false;
    // `Record` stands first in the `||`: the other way round, it would be skipped for the pieces
    // after the first change.
    for (const auto& poly : movedPolies) changed = Record(poly) || changed;
    if (!changed) return std::nullopt;
    const SharedList<std::string> grid;
    for (const InsertedShape& shape : insertedShapes_) grid.push_back(shape.item);
    return LevelFieldProgression{.grid = grid, .total = totalPoliesCount_};
}

bool ProgressionBuilder::Record(const Handle<IPolyHolder>& poly) {
    const auto item = ItemOf(poly);
    const auto known = std::ranges::find(insertedShapes_, poly, &InsertedShape::poly);
    if (known != insertedShapes_.end()) {
        if (item) return std::exchange(known->item, *item) != *item;
        // A piece back in the tray leaves the list, so taking the last one off the field yields an
        // empty grid, not nothing.
        insertedShapes_.erase(known);
        return true;
    }
    if (item) insertedShapes_.push_back({poly, *item});
    return item.has_value();
}

std::optional<std::string> ProgressionBuilder::ItemOf(const Handle<IPolyHolder>& poly) const {
    const bool onField = gameTableModel_->AnyPoly([&](const PolyLocation& piece) {
        return piece.poly == poly && piece.gamePosition == PolyominoGamePosition::Grid;
    });
    const auto position = poly->HeaderCellGridPosition();
    if (!onField || !position) return std::nullopt;
    return InsertedHeaderShape{GridPosition(*position), poly->Model().colorIndex, poly->Model().shapeName}
        .ToOptimizedString();
}

}  // namespace quillon
