#pragma once

#include "engine/core/geometry/Align.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace quillon {

/// What a row or a column does with its children's widths, or with their heights.
enum class ChildSize {
    Own,        ///< each keeps its size
    Spread,     ///< each keeps its size, and the spare room is shared out around them
    Preferred,  ///< each gets what it asks for: less in a tight layout, more if it is flexible
    Fill,       ///< as `Preferred`, and all are flexible
};

/// Lines children up along one axis. Add a `RowLayout` or a `ColumnLayout`.
class LinearLayout : public LayoutGroup {
public:
    struct Options {
        Insets padding{};
        float spacing = 0;
        Align align = Align::Center;
        ChildSize width = ChildSize::Own;
        ChildSize height = ChildSize::Own;
    };

    const Options& CurrentOptions() const { return options_; }

    float Spacing() const { return options_.spacing; }
    void SetSpacing(float spacing) { Change(options_.spacing, spacing); }
    void SetAlign(Align align) { Change(options_.align, align); }

    LayoutSize Measure(Axis axis) const override;

protected:
    LinearLayout(Axis direction, const Options& options) : direction_(direction), options_(options) {}

private:
    ChildSize Sizing(Axis axis) const { return axis == Axis::Horizontal ? options_.width : options_.height; }
    bool KeepsSizes(Axis axis) const { return Sizing(axis) == ChildSize::Own || Sizing(axis) == ChildSize::Spread; }
    std::vector<LayoutSize> MeasureEach(Axis axis, const std::vector<Node*>& members) const;
    LayoutSize Combine(Axis axis, const std::vector<LayoutSize>& sizes) const;
    std::vector<Span> Plan(Axis axis, const std::vector<Node*>& members) const override;

    Axis direction_;
    Options options_;
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    explicit RowLayout(const Options& options = {}) : LinearLayout(Axis::Horizontal, options) {}
};

/// From top to bottom.
class ColumnLayout : public LinearLayout {
public:
    explicit ColumnLayout(const Options& options = {}) : LinearLayout(Axis::Vertical, options) {}
};

}  // namespace quillon
