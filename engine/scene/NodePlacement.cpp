/*
 * Turns anchors, pivot, offset and size delta into a size and a transform. Setters store a value
 * and, if it differs, call PlacementChanged, which marks the subtree's transforms stale, asks for
 * drawing and passes a new size on. Sizes and positions given in other terms are first converted
 * to a size delta or an anchored position.
 */
#include "engine/scene/Node.h"

// Sizes are kept up to date, since layouts must hear of them. World transforms are worked out when asked for.
namespace quillon {

void Node::Place(const Placement& placement) {
    const Vec2 pivot = placement.pivot.value_or(placement.anchor.pivot);
    if (anchorMin_ == placement.anchor.min && anchorMax_ == placement.anchor.max && pivot_ == pivot &&
        anchoredPosition_ == placement.offset && sizeDelta_ == placement.size) {
        return;
    }
    // All fields are set before the single notification, so callbacks do not see a mixture of two
    // placements.
    anchorMin_ = placement.anchor.min;
    anchorMax_ = placement.anchor.max;
    pivot_ = pivot;
    anchoredPosition_ = placement.offset;
    sizeDelta_ = placement.size;
    PlacementChanged();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Place({sizeDelta_, {min, max, pivot_}, anchoredPosition_});
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) PlacementChanged();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) PlacementChanged();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) PlacementChanged();
}

void Node::SetSize(Vec2 size) {
    // With anchors from 0 to 1 in a parent 1000 wide, a size of 880 is stored as a delta of -120.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) PlacementChanged();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) PlacementChanged();
}

Vec2 Node::LocalPosition() const {
    if (!parent_) return anchoredPosition_;
    // The pivot also picks the point between the anchors. In a parent 1000 wide with its pivot in
    // the middle, a node anchored at the left edge with an offset of 40 lies at -460.
    return parent_->LocalRect().At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + anchoredPosition_;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(anchoredPosition_ + (position - LocalPosition()));
}

void Node::SetWorldPosition(Vec2 position) {
    if (!parent_ || !parent_->LocalToWorld().IsInvertible() || position == WorldPosition()) return;
    SetLocalPosition(parent_->WorldToLocal(position));
}

Vec2 Node::AnchorSpan() const {
    return parent_ ? (anchorMax_ - anchorMin_) * parent_->size_ : Vec2();
}

void Node::PlacementChanged() {
    // Comes before Resize, whose callbacks may ask for world transforms.
    MarkWorldStale();
    MarkChanged();
    Resize();
}

void Node::Resize() {
    const Vec2 size = AnchorSpan() + sizeDelta_;
    // The new size is stored before the children work out their spans from it. When it is
    // unchanged, so are theirs, and the walk stops here.
    if (std::exchange(size_, size) == size) return;
    for (const auto& child : children_) child->Resize();
    for (const auto& component : components_) component->OnResized();
    if (!parent_) return;
    for (const auto& component : parent_->components_) component->OnChildrenChanged();
}

void Node::MarkWorldStale() {
    // A node is never fresh while its parent is stale, so there is nothing to do below a stale one.
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkWorldStale();
}

void Node::UpdateWorld() const {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    // Asking the parent refreshes stale ancestors first, which keeps the rule that MarkWorldStale
    // relies on.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldStale_ = false;
}

}  // namespace quillon
