/*
 * Keeps the tree of nodes, its sibling order and its activity consistent. Changes to a child list
 * are reported through NotifyChildrenChanged, which tells the parent's components and, if the
 * parent is active, the scene. Activity is cached per node and brought up to date by
 * RefreshActivity. Destroy just queues a node; the scene later detaches it and calls Expire before
 * it is freed.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace quillon {

Node::Node(Scene& scene, Node* parent, std::string name) : scene_(scene), parent_(parent), name_(std::move(name)) {
    slot_->type = &typeid(Node);
    ++scene_.nodeCount_;
    if (!parent_) return;
    activeInHierarchy_ = parent_->activeInHierarchy_;
    layer_ = parent_->layer_;
}

Node::~Node() {
    --scene_.nodeCount_;
}

// Goes on to the next child of the same name when the rest of the path fails: with two children
// "Card", "Card/Title" is found even if just the second has a "Title".
Handle<Node> Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Node& child : Children()) {
        if (child.name_ != path.substr(0, slash)) continue;
        if (auto found = slash == path.npos ? Handle(child) : child.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Handle<Node> Node::AddChild(std::string name, const Placement& placement) {
    Node& child = *children_.emplace_back(new Node(scene_, this, std::move(name)));
    child.Place(placement);
    NotifyChildrenChanged();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + name_ + "\" cannot become its own descendant");
    if (&parent == parent_) return SetAsLastSibling();

    // Read before detaching, since world values are worked out through the old parent.
    const Vec2 position = WorldPosition();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    const Vec2 size = size_;

    parent.children_.push_back(Detach());
    parent_ = &parent;
    PlacementChanged();
    // Under a parent scaled to zero the division below has no usable result, so the local
    // placement stays. Otherwise world scale 2 under a parent of scale 4 becomes local 0.5.
    if (keep == Keep::WorldPlacement && parent.LocalToWorld().IsInvertible()) {
        SetSize(size);
        SetScale(scale / parent.WorldScale());
        SetRotation(rotation - parent.WorldRotation());
        SetWorldPosition(position);
    }
    parent.NotifyChildrenChanged();
    RefreshActivity();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    // The moved-from entry is null, so it must go before the notification lets components walk the
    // children.
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
    return self;
}

void Node::Expire() {
    VisitSubtree([](Node& node) {
        node.slot_->object = nullptr;
        for (const auto& component : node.components_) component->slot_->object = nullptr;
    });
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // Shifts the nodes in between by one place: in A B C D, moving A to index 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent_->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Node::NotifyChildrenChanged() {
    if (activeInHierarchy_) scene_.MarkStructureChanged();
    for (const auto& component : components_) component->OnChildrenChanged();
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    if (parent_) parent_->NotifyChildrenChanged();
    RefreshActivity();
}

void Node::RefreshActivity() {
    const auto shouldBeActive = [](const Node& node) {
        return node.active_ && (!node.parent_ || node.parent_->activeInHierarchy_);
    };
    if (activeInHierarchy_ == shouldBeActive(*this)) return;
    // Parents are visited before their children, so a child reads its parent's new flag. Refresh
    // waits until the whole subtree is settled.
    VisitSubtree([&](Node& node) { node.activeInHierarchy_ = shouldBeActive(node); });
    for (const auto& component : SubtreeComponents()) component->Refresh();
}

void Node::Destroy() {
    if (!parent_) throw std::logic_error("The scene's root cannot be destroyed");
    if (!std::exchange(destroyPending_, true)) scene_.doomed_.emplace_back(*this);
}

Component& Node::Adopt(std::unique_ptr<Component> component, std::shared_ptr<detail::Slot> slot) {
    Component& adopted = *components_.emplace_back(std::move(component));
    // A clone passes a slot made in advance, which replaces the component's own. The type is set
    // after the swap, so that it lands in the slot that stays.
    if (slot) {
        adopted.slot_->object = nullptr;
        adopted.slot_ = std::move(slot);
        adopted.slot_->object = &adopted;
    }
    adopted.slot_->type = &typeid(adopted);
    adopted.node_ = this;
    adopted.birth_ = ++scene_.births_;
    return adopted;
}

void Node::WakeIfBuilt(Component& component) {
    if (component.awake_ || IsBeingBuilt()) return;
    // Set before Awake, so a nested call does not wake the component twice.
    component.awake_ = true;
    component.Awake();
    component.Refresh();
}

std::vector<Handle<Component>> Node::SubtreeComponents() const {
    // A snapshot of handles, so callers can run callbacks that add or move components during their
    // walk.
    std::vector<Handle<Component>> found;
    const_cast<Node*>(this)->VisitSubtree([&](const Node& node) {
        for (Component& component : node.Components()) found.emplace_back(component);
    });
    return found;
}

void Node::MarkChanged() const {
    if (activeInHierarchy_) scene_.MarkChanged();
}

}  // namespace quillon
