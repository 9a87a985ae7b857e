#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Gameplay/src/Infrastructure/Board/IGridCell.h"
#include "game/Gameplay/src/Infrastructure/Board/IPolyominoCell.h"
#include "game/Gameplay/src/Infrastructure/Model/LayerRectInfo.h"
#include "game/Gameplay/src/Infrastructure/Model/MoveData.h"
#include "game/Gameplay/src/Infrastructure/Model/PolyModel.h"

namespace quillon {

using MoveAction = Event<Handle<IPolyHolder>, MoveData>;

/// A piece.
class IPolyHolder {
public:
    virtual ~IPolyHolder() = default;

    /// Throws before `BuildHolder`.
    virtual PolyModel& Model() = 0;
    /// In the world.
    virtual Vec2 Position() const = 0;
    virtual int SiblingIndex() const = 0;
    /// Whether every cell lies on the field.
    virtual bool IsSnapped() const = 0;
    /// The column and the row of the field's cell under its header.
    virtual std::optional<Vec2Int> HeaderCellGridPosition() const = 0;
    virtual const PolyCells& Cells() const = 0;
    virtual Handle<IPolyominoCell> HeaderPolyCell() const = 0;
    virtual bool IsGridObjectsVisible() const = 0;

    MoveAction OnSnapToGrid;
    /// A move into the tray has ended.
    MoveAction OnReturnedToTable;
    /// The player has taken it.
    Event<Handle<IPolyHolder>> OnDragStarted;
    /// It begins to move by itself.
    Event<Handle<IPolyHolder>> OnMoveStarted;
    /// Asked in every frame of a drag; the tray answers.
    Question<LayerRectInfo> GetLayerRectInfo;

    /// `config` holds each cell's offset from the header.
    virtual void BuildHolder(std::span<const Vec2Int> config, Color color, int colorIndex, std::string shapeName,
                             PolyServices services) = 0;
    /// The slot in the tray to which it returns.
    virtual void SetOriginPositionParent(Node& positionParent) = 0;
    virtual void PlaceInTable(int siblingIndex, bool placeInOrigin, bool animated = false) = 0;
    /// Lays each of its cells on the one of the same index, and snaps.
    virtual void InsertCellsIntoGrid(const GridCells& gridCells) = 0;
    virtual void ShowHide(bool show) = 0;
    virtual void RemoveCells() = 0;
    /// Whether the dividers and the hints let it lie on these cells.
    virtual bool CanBePlacedInGrid(const GridCells& nearestGrids) const = 0;
    virtual void ShowOutlineInCells(Color color) = 0;
    virtual void HideOutline(bool animated = false) = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual void SetPosition(Vec2 position) = 0;
    /// Keeps its place in the world.
    virtual void SetParent(Node& parent) = 0;
    virtual void SetAsLastSibling() = 0;
    /// Flies onto its place and snaps.
    virtual void MoveToGrid(Handle<IGridCell> chosenHeaderGridCell = nullptr) = 0;
    /// Takes its cells back from the field.
    virtual void UniteCellsInHolder() = 0;
    virtual void Destroy() = 0;
};

using Polies = std::vector<Handle<IPolyHolder>>;

}  // namespace quillon
