#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry/Color.h"
#include "game/Gameplay/src/Infrastructure/Board/ICell.h"

namespace quillon {

class Node;

/// One cell's share of the border around a group of cells.
class IOutline {
public:
    virtual ~IOutline() = default;

    virtual Color CurrentColor() const = 0;
    /// False until it has been set up.
    virtual bool IsVisible() const = 0;

    /// Takes the shape that joins it to its neighbours' outlines, and shows. `cellsGroup` holds handles of cells.
    template <class Cells>
    void Setup(const ICell& cell, const Cells& cellsGroup, Color color) {
        std::vector<Vec2Int> positions;
        positions.reserve(std::size(cellsGroup));
        for (const auto& member : cellsGroup) positions.push_back(member->CellPosition());
        SetupAt(cell.CellPosition(), positions, color);
    }
    virtual void SetupAt(Vec2Int cell, std::span<const Vec2Int> cellsGroup, Color color) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ChangeColor(Color toColor) = 0;
    /// Keeps its place in the world, and takes a scale of 1.
    virtual void SetParent(Node& parent) = 0;
};

}  // namespace quillon
