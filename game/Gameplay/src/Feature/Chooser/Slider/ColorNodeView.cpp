/*
 * Switches a stop's sizes, sprites and images by state, and keeps its separate plate beneath it.
 * Once `SetBackgroundParent` has moved the plate out, it no longer moves with the node, so
 * `UpdateBackgroundSize` has to run after a layout change.
 */
#include "game/Gameplay/src/Feature/Chooser/Slider/ColorNodeView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace quillon {

void ColorNodeView::SetState(ColorNodeState state, ColorNodePosition position) {
    const ColorNodeState before = std::exchange(currentNodeState_, state);
    // Repeating a state does nothing, not even for another position. `NotInit` as the start value
    // lets the first real state through.
    if (state == before) return;

    const bool filled = state == ColorNodeState::Filled;
    const bool finished = filled && position == ColorNodePosition::Last;
    // The last stop stays at 92 when filled, to carry the tick; a filled one before it shrinks to
    // 62.
    const bool big = finished || state == ColorNodeState::Current;
    const Vec2 size = big ? parts_.chosenSize : parts_.idleSize;
    parts_.element->SetFixedSize(size);
    GetNode().SetSize(size);
    SetSprite(big, position);

    parts_.ringImage->SetEnabled(state == ColorNodeState::Current);
    parts_.filledImage->SetActive(filled);
    parts_.tickImage->SetActive(finished);
    // A colour that is already complete when the level opens goes from Empty to Filled, and so
    // does not bounce.
    if (filled && before == ColorNodeState::Current) tween::PunchScale(GetNode(), Vec2(0.5F), 0.5s, 5, 0.3F);
}

void ColorNodeView::SetSprite(bool big, ColorNodePosition position) const {
    const Plate& right = big ? parts_.bigRight : parts_.smallRight;
    const Plate& all = big ? parts_.bigAll : parts_.smallAll;
    const Plate& shown = position == ColorNodePosition::Middle ? all : right;
    for (const Plate* plate : {&parts_.bigRight, &parts_.bigAll, &parts_.smallRight, &parts_.smallAll}) {
        plate->shadow->SetEnabled(plate == &shown);
    }
    parts_.main->SetSprite(shown.sprite);
    // The last plate is the first one mirrored.
    parts_.mainElement->GetNode().SetScale({position == ColorNodePosition::Last ? -1 : 1, 1});
}

void ColorNodeView::SetBackgroundParent(Node& backgroundParent) const {
    // Otherwise the row layout of the new parent would give the plate a place among the stops.
    parts_.mainElement->SetIgnored(true);
    Node& background = parts_.mainElement->GetNode();
    background.SetParent(backgroundParent, Keep::LocalPlacement);
    background.SetAsFirstSibling();
}

void ColorNodeView::UpdateBackgroundSize() const {
    // Summed from local positions, as world positions mean nothing while the slider is scaled to zero.
    const Node& node = GetNode();
    Node& background = parts_.mainElement->GetNode();
    background.Place({.size = node.Size()});
    // The sum holds because the plate's parent is also the slider's. A slider at x 300 with its
    // node at -75 puts the plate at 225.
    background.SetLocalPosition(node.Parent()->LocalPosition() + node.LocalPosition());
}

}  // namespace quillon
