#pragma once

#include "engine/core/geometry/Align.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace quillon {

/// Gives its children one size, and sets them out in rows from the top left.
class GridLayout : public LayoutGroup {
public:
    struct Options {
        Vec2 cellSize{100};
        Vec2 spacing{};
        /// Zero means as many as fit the width.
        int columns = 0;
        Insets padding{};
        /// Of the whole block of cells.
        Align align = Align::Center;
    };

    GridLayout() = default;
    explicit GridLayout(const Options& options) : options_(options) {}
    const Options& CurrentOptions() const { return options_; }

    Vec2 CellSize() const { return options_.cellSize; }
    void SetCellSize(Vec2 size) { Change(options_.cellSize, size); }
    Vec2 Spacing() const { return options_.spacing; }
    void SetSpacing(Vec2 spacing) { Change(options_.spacing, spacing); }
    int Columns() const { return options_.columns; }
    void SetColumns(int columns) { Change(options_.columns, columns); }

    LayoutSize Measure(Axis axis) const override;

private:
    /// The columns and the rows that so many cells take.
    Vec2Int Shape(int cells) const;
    Vec2 BlockSize(Vec2Int shape) const;
    std::vector<Span> Plan(Axis axis, const std::vector<Node*>& members) const override;

    Options options_;
};

}  // namespace quillon
