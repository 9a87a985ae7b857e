/*
 * Builds the tray under a given node: a backing shape, a content node with a grid layout, and the
 * TableView that holds them. Pieces and groups are passed on only as templates, so none exists yet
 * when BuildTable returns.
 */
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Gameplay/src/Feature/Tray/TableGroupView.h"
#include "game/Gameplay/src/Feature/Tray/TableView.h"
#include "game/Theme/Look.h"

namespace quillon {
namespace {

/// A taken piece may stick out of the tray by as much as the smallest shrinks when it is let go.
constexpr float DropMargin = 18;

// Gives a group its slots, anchored at fractions of the group's size: the first in the middle, the
// others towards the corners. Homes takes its length from MaxInGroupCount, so raising that needs
// more positions here, as the added ones would get Vec2's default value.
Handle<TableGroupView> BuildGroup(Node& root) {
    constexpr std::array<Vec2, TableGroupView::MaxInGroupCount> Homes{Vec2(0.5F), Vec2(0.1F, 0.8F), Vec2(0.9F, 0.2F),
                                                                      Vec2(0.9F, 0.8F), Vec2(0.1F, 0.2F)};

    TableGroupView::Parts parts;
    std::ranges::transform(Homes, parts.holdPositions.begin(),
                           [&](Vec2 home) { return root.AddChild("Slot", {.anchor = Anchor::At(home)}); });
    return root.Add<TableGroupView>(std::move(parts));
}

}  // namespace

Handle<TableView> BuildTable(Node& root) {
    // A middle tone, so that the lightest pieces and the darkest both stand out.
    root.AddChild("Well")->Add<Shape>(Shape::Options{.color = Color::Hex(0xD8C7AA),
                                                     .radius = 36,
                                                     .bottomColor = Color::Hex(0xE2D3B9),
                                                     .borderWidth = theme::LineWidth,
                                                     .borderColor = Color::Hex(0xCBB896),
                                                     .raycastTarget = false});

    // The negative inset makes the content reach 18 units beyond the tray on each side.
    const auto content = root.AddChild("Content", Placement::Fill(Insets::All(-DropMargin)));
    // TableView keeps this spacing as its default and uses it once there are more groups than
    // spacingArray has entries, here from seven on.
    const auto grid = content->Add<GridLayout>(GridLayout::Options{.cellSize = Vec2(224), .spacing = {28, 0}});
    // In spacingArray, two or four groups stand 140 apart, and three, five or six stand 90 apart.
    return root.Add<TableView>(
        TableView::Parts{.holderPrefab = Template("Poly", BuildPolyominoHolder),
                         .groupPrefab = Template("Group", BuildGroup),
                         .grid = grid,
                         .content = content,
                         .spacingArray = {{0, 0}, {140, 0}, {90, 0}, {140, 0}, {90, 0}, {90, 0}}});
}

}  // namespace quillon
