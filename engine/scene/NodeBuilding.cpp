/*
 * Brings subtrees to life in stages: nodes and components are made first, then injected, and then
 * woken in the order they were added. Clone goes through Build as well, with a callback that
 * copies the nodes before the components. During that callback, the twin in an original's slot
 * leads to the slot of its copy.
 */
#include <algorithm>

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"

namespace quillon {
namespace {

/// The slots that lead to their copies for the length of a clone.
struct Twinned {
    // Runs when copying throws, too, and on success before the copies are injected and woken, so
    // the links do not outlast the copying.
    ~Twinned() {
        for (const auto& slot : slots) slot->twin.reset();
    }

    std::vector<std::shared_ptr<detail::Slot>> slots;
};

}  // namespace

Handle<Node> Node::Build(std::string name, const std::function<void(Node&)>& build, Container* container) {
    auto child = AddChild(std::move(name));
    child->beingBuilt_ = true;
    try {
        build(*child);
        child->FinishBuilding(container);
    } catch (...) {
        // Destruction waits for the scene's cleanup, so the half-built child is switched off until
        // then.
        child->SetActive(false);
        child->Destroy();
        throw;
    }
    return child;
}

// Looks upward, so a subtree built inside another one stays asleep until the outer build finishes.
bool Node::IsBeingBuilt() const {
    return beingBuilt_ || (parent_ && parent_->IsBeingBuilt());
}

void Node::FinishBuilding(Container* container) {
    auto components = SubtreeComponents();
    // In the order they were added, so that a view finds its parts awake.
    std::ranges::sort(components, {}, [](const auto& component) { return component->birth_; });
    for (const auto& component : components) {
        if (container && component->inject_) component->inject_(*component, *container);
    }
    // Cleared before the loop, because WakeIfBuilt does nothing while it is set. With all
    // injection done by now, Awake can use injected neighbours.
    beingBuilt_ = false;
    for (const auto& component : components) component->node_->WakeIfBuilt(*component);
}

Handle<Node> Node::Clone(Node& parent, Container* container) const {
    if (parent.IsWithin(*this)) throw std::logic_error("\"" + name_ + "\" cannot be cloned into itself");

    std::vector<Component*> originals;
    for (const auto& component : SubtreeComponents()) originals.push_back(component.Get());
    std::ranges::sort(originals, {}, &Component::birth_);

    const auto copyAll = [&](Node& root) {
        Twinned twinned;
        // Makes the nodes and the slots of all components before the first component is copied, so
        // a handle to a later component already has a twin to lead to.
        CopyInto(root, twinned.slots);
        for (const Component* original : originals) {
            if (!original->copy_) throw std::logic_error(TypeName(typeid(*original)) + " cannot be cloned");
            auto& node = static_cast<Node&>(*original->node_->slot_->twin->object);
            Component& copy = node.Adopt(original->copy_(*original), original->slot_->twin);
            copy.copy_ = original->copy_;
            copy.inject_ = original->inject_;
            copy.enabled_ = original->enabled_;
        }
    };
    return parent.Build(name_, copyAll, container);
}

void Node::CopyInto(Node& copy, std::vector<std::shared_ptr<detail::Slot>>& twinned) const {
    copy.Place(GetPlacement());
    copy.SetScale(scale_);
    copy.SetRotation(rotation_);
    copy.SetLayer(layer_);
    copy.SetActive(active_);
    if (destroyPending_) copy.Destroy();

    // Recorded before the twin is set, so that cleanup covers it if a later step throws.
    twinned.push_back(slot_);
    slot_->twin = copy.slot_;
    for (const auto& component : components_) {
        twinned.push_back(component->slot_);
        component->slot_->twin = std::make_shared<detail::Slot>();
    }
    for (const auto& child : children_) child->CopyInto(*copy.AddChild(child->name_), twinned);
}

}  // namespace quillon
