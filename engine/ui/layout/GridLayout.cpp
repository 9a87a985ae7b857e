/*
 * Lays members out in equal cells, row by row. Shape decides the columns and rows, BlockSize turns
 * them into a size, and Measure and Plan both work from these. With no column count set, the
 * columns depend on the width inside the group, so that width has to be settled before heights are
 * measured.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

namespace quillon {
namespace {

/// Keeps a rounding error from costing a column that fits exactly.
constexpr float Slack = 0.01F;

}  // namespace

LayoutSize GridLayout::Measure(Axis axis) const {
    const auto cells = static_cast<int>(Members().size());
    const auto outer = [&](Vec2Int shape) { return Along(axis, BlockSize(shape) + options_.padding.Total()); };
    // The width is still being asked for here, so it answers with one cell and with all cells in
    // one row.
    if (axis == Axis::Horizontal && options_.columns <= 0) return {outer({std::min(cells, 1), 1}), outer({cells, 1})};
    const float size = outer(Shape(cells));
    return {size, size};
}

Vec2Int GridLayout::Shape(int cells) const {
    if (cells == 0) return {0, 0};
    int columns = std::min(options_.columns, cells);
    if (columns <= 0) {
        const float room = Inside(Axis::Horizontal, options_.padding).size + Slack;
        columns = cells;
        while (columns > 1 && BlockSize({columns, 1}).x > room) --columns;
    }
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    return {columns, (cells + columns - 1) / columns};
}

Vec2 GridLayout::BlockSize(Vec2Int shape) const {
    return Vec2(shape) * options_.cellSize + Vec2(glm::max(shape - 1, 0)) * options_.spacing;
}

std::vector<LayoutGroup::Span> GridLayout::Plan(Axis axis, const std::vector<Node*>& members) const {
    const auto cells = static_cast<int>(members.size());
    const Vec2Int shape = Shape(cells);
    const Span inside = Inside(axis, options_.padding);
    const float spare = inside.size - Along(axis, BlockSize(shape));
    const float start = inside.start + spare * Along(axis, RoomBefore(options_.align));

    std::vector<Span> spans;
    for (int i = 0; i < cells; ++i) {
        // With no members the loop is skipped, so shape.x is at least 1 here.
        const Vec2 corner = Vec2(Vec2Int(i % shape.x, i / shape.x)) * (options_.cellSize + options_.spacing);
        spans.push_back({start + Along(axis, corner), Along(axis, options_.cellSize)});
    }
    return spans;
}

}  // namespace quillon
