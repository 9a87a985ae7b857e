#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyHolder.h"
#include "game/Gameplay/src/Infrastructure/Tuning/FieldConfig.h"

namespace quillon {

struct PolyLocation {
    Handle<IPolyHolder> poly;
    PolyominoGamePosition gamePosition = PolyominoGamePosition::Table;

    void UpdatePosition(PolyominoGamePosition newPosition) { gamePosition = newPosition; }

    /// Whether it fills that header's place.
    bool LiesCorrectlyOn(const Handle<IGridCell>& header) const {
        return gamePosition == PolyominoGamePosition::Grid && poly->HeaderPolyCell()->NearestGridCell() == header &&
               poly->Model().shapeName == header->ShapeName();
    }
};

/// A piece's place on the field.
struct GridHeaderFamily {
    Handle<IGridCell> header;
    /// The header first.
    GridCells familyCells;
};

/// The field's cells, and where each piece lies. Colours are origin indices.
class GameTableModel {
public:
    /// The colour, the share of its pieces that lie on the field, and the pieces that have moved.
    using TableUpdatedDelegate = Event<int, float, Polies>;

    TableUpdatedDelegate OnTableUpdated;
    Event<Handle<IPolyHolder>, PolyominoGamePosition> OnPolyMoved;
    Event<PolyLocation> OnPolyDragStarted;
    Event<Handle<IPolyHolder>> OnPolyMoveStarted;

    /// The tray's upper edge, as a share of the screen's height.
    float viewportUpperEdge = 0;

    /// Finds the pieces' places, and tells each cell its header. Throws for a piece that leaves the field.
    void Initialize(GridRows gridCells, const FieldConfig& fieldConfig, AnimationConfig colorChangeAnimationConfig);

    const GridRows& GetGridCells() const { return gridCells_; }
    /// Those that are not excess, in reading order.
    GridCells PictureCells() const;
    const FieldConfig& GetFieldConfig() const { return fieldConfig_; }
    /// Takes no time until `Initialize`.
    AnimationConfig ColorChangeAnimationConfig() const { return colorChangeAnimationConfig_; }
    /// In reading order of their headers.
    std::vector<GridHeaderFamily> GetHeadersByColor(int colorIndex) const;
    /// Among the field's children: just below the selected cells and their shadows. 0 when none is selected.
    int GetSiblingIndexToPasteCompletedTexture() const;

    /// Each colour's pieces, in the order in which they were added.
    const std::map<int, std::vector<PolyLocation>>& Polyominoes() const { return polyominoes_; }
    /// Whether the test holds for the `PolyLocation` of any piece of any colour.
    bool AnyPoly(const auto& test) const {
        return std::ranges::any_of(polyominoes_, [&](auto& color) { return std::ranges::any_of(color.second, test); });
    }
    /// It counts as lying in the tray.
    void AddPolyominoToColor(int colorIndex, const Handle<IPolyHolder>& poly);
    void UpdatePolyPositions(int colorIndex, const Polies& polies, PolyominoGamePosition newPosition);
    /// Raises no `OnPolyMoved`.
    void SetPositionForAllPolies(int colorIndex, PolyominoGamePosition position);
    /// Forgets the pieces, and keeps the field.
    void Clear();

    /// True for a colour with no pieces.
    bool IsAllPoliesPlaced(int colorIndex) const;
    /// The share of its pieces that lie on the field. Throws for a colour with no pieces, as `GetPoliesCount` does.
    float GetFillAmountByColor(int colorIndex) const;
    /// With no colour, of all colours.
    int GetPoliesCount(PolyominoGamePosition gamePosition, std::optional<int> colorIndex = {}) const;

private:
    std::vector<GridHeaderFamily> FindHeaders(const GridCells& cells) const;
    GridCells FindRelatedCellsToHeader(const IGridCell& headerCell) const;
    void OnPolyDraggingStarted(const Handle<IPolyHolder>& poly) const;
    void OnMoveStarted(const Handle<IPolyHolder>& poly) const { OnPolyMoveStarted.Raise(poly); }

    GridRows gridCells_;
    FieldConfig fieldConfig_;
    AnimationConfig colorChangeAnimationConfig_;
    std::map<int, std::vector<PolyLocation>> polyominoes_;
    std::vector<GridHeaderFamily> headerFamilies_;
    Subscriptions polySubscriptions_;
};

}  // namespace quillon
