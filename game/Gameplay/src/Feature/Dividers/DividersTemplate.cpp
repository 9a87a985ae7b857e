/*
 * Makes the field's lines and corners from one kind of plain block, whose thickness is fitted to
 * whole pixels when drawn. A fresh block is a square, the size of a corner; the divider service
 * stretches it into a line.
 */
#include "engine/render/DrawList.h"
#include "game/Gameplay/src/Feature/Dividers/DividersView.h"
#include "game/Theme/Look.h"

namespace quillon {

namespace {

constexpr float Thickness = 6;

/// A block of colour that is equally many pixels thick wherever it lies.
class Line final : public Graphic {
public:
    Line() : Graphic(theme::colors::Teal, false) {}

    void Draw(DrawList& list, Color color) override {
        Vec2 size = GetNode().Size();
        for (const int axis : {0, 1}) {
            // The exact comparison works because sizes are set from this same constant. A line has
            // it on one axis, a corner on both.
            if (size[axis] == Thickness) size[axis] = list.WholePixels(Thickness);
        }
        list.AddShape({size / -2.0F, size / 2.0F}, {}, color);
    }
};

Handle<Graphic> BuildLine(Node& root) {
    root.Place({.size = Vec2(Thickness)});
    return root.Add<Line>();
}

}  // namespace

Handle<DividersView> BuildDividers(Node& root, float cellSize) {
    return root.Add<DividersView>(DividersView::Parts{.dividerSize = {cellSize, Thickness},
                                                      .dividerPrefab = {"Divider", BuildLine},
                                                      .dividerCornerPrefab = {"DividerCorner", BuildLine}});
}

}  // namespace quillon
