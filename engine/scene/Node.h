#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry/Geometry.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Placement.h"

namespace quillon {

/// What a node keeps when it moves to another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named rectangle in the scene, with components and children. Its parent owns it; everyone else holds a handle.
/// World space is the canvas. A node's local space has its origin at the pivot.
class Node final : public SceneObject {
public:
    ~Node() override;

    Scene& GetScene() const { return scene_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// A label that raycast hits report. A new child takes its parent's.
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    // Hierarchy

    /// Empty for the scene's root.
    Handle<Node> Parent() const { return parent_ ? Handle(*parent_) : nullptr; }
    /// In drawing order. Do not add, move or reorder children while walking this.
    auto Children() const {
        return children_ | std::views::transform([](const auto& child) -> Node& { return *child; });
    }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// The first descendant along a path of names, "Card/Title"; empty when there is none.
    Handle<Node> Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;

    /// A new last child.
    Handle<Node> AddChild(std::string name, const Placement& placement = Placement::Fill());
    /// Becomes that node's last child.
    void SetParent(Node& parent, Keep keep = Keep::WorldPlacement);

    int SiblingIndex() const;
    /// An index out of range counts as the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Life

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// The node and all below it go at the end of the frame, and are usable until then.
    void Destroy();
    bool IsDestroyPending() const { return destroyPending_; }

    /// Lets a child of the root survive `Scene::LoadAsync`.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    /// Adds a child that `build` fills in. Its components are then injected from `container`, if there is one,
    /// and only then awake. When anything throws, the child is destroyed. Game code uses `Template`.
    Handle<Node> Build(std::string name, const std::function<void(Node&)>& build, Container* container = nullptr);

    /// A copy of this subtree as the last child of `parent`, with the same local placement.
    ///
    /// A component with a `CurrentOptions()` is built anew from that; any other from the arguments it was added
    /// with, so none of its running state is copied. Handles into the subtree point into the copy.
    Handle<Node> Clone(Node& parent, Container* container = nullptr) const;

    // Components

    template <std::derived_from<Component> T, class... Args>
    Handle<T> Add(Args&&... args);

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components_) {
            if (dynamic_cast<T*>(component.get())) return Handle(*component).template As<T>();
        }
        return nullptr;
    }

    /// From this node upward.
    template <class T>
    Handle<T> GetInParents() const {
        const auto found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }

    /// From this node downward, in drawing order, inactive ones too.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        for (const auto& component : SubtreeComponents()) {
            if (auto match = component.template As<T>()) found.push_back(std::move(match));
        }
        return found;
    }

    auto Components() const {
        return components_ | std::views::transform([](const auto& component) -> Component& { return *component; });
    }

    // Placement within the parent

    void Place(const Placement& placement);
    Placement GetPlacement() const { return {sizeDelta_, {anchorMin_, anchorMax_, pivot_}, anchoredPosition_}; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    /// Keeps the anchored position and the size delta, so the rectangle follows the anchors.
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);

    /// The size less the anchors' span.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

    /// The pivot in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);

    Rect LocalRect() const { return Rect::FromSize(-pivot_ * size_, size_); }

    // Placement in the world

    const Affine& LocalToWorld() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse() * point; }

    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    /// Does nothing under a parent that is scaled to zero.
    void SetWorldPosition(Vec2 position);

    Vec2 WorldScale() const { return parent_ ? scale_ * parent_->WorldScale() : scale_; }
    float WorldRotation() const { return parent_ ? rotation_ + parent_->WorldRotation() : rotation_; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// For a component whose look has changed: the frame needs drawing, if this node shows.
    void MarkChanged() const;

private:
    friend class Scene;

    Node(Scene& scene, Node* parent, std::string name);

    Component& Adopt(std::unique_ptr<Component> component, std::shared_ptr<detail::Slot> slot = nullptr);
    void WakeIfBuilt(Component& component);
    std::vector<Handle<Component>> SubtreeComponents() const;
    template <class Visit>
    void VisitSubtree(const Visit& visit);
    bool IsBeingBuilt() const;
    void FinishBuilding(Container* container);
    void CopyInto(Node& copy, std::vector<std::shared_ptr<detail::Slot>>& twinned) const;
    void RefreshActivity();
    std::unique_ptr<Node> Detach();
    void Expire();
    void NotifyChildrenChanged();

    Vec2 AnchorSpan() const;
    void PlacementChanged();
    void Resize();
    void MarkWorldStale();
    void UpdateWorld() const;

    Scene& scene_;
    Node* parent_;
    Vec2 anchorMin_{0.5F}, anchorMax_{0.5F}, pivot_{0.5F};
    Vec2 anchoredPosition_{}, sizeDelta_{}, size_{};
    Vec2 scale_{1};
    float rotation_ = 0;
    mutable Affine world_;
    mutable bool worldStale_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool beingBuilt_ = false;
    bool destroyPending_ = false;
    bool keptAcrossScenes_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string layer_;
};

template <std::derived_from<Component> T, class... Args>
Handle<T> Node::Add(Args&&... args) {
    decltype(Component::copy_) copy;
    if constexpr (requires(const T& original) { T(original.CurrentOptions()); }) {
        copy = [](const Component& original) {
            auto options = static_cast<const T&>(original).CurrentOptions();
            return std::make_unique<T>(std::move(options));
        };
    } else if constexpr ((std::is_copy_constructible_v<std::decay_t<Args>> && ...) &&
                         std::is_constructible_v<T, std::decay_t<Args>...>) {
        copy = [... kept = args](const Component&) { return std::make_unique<T>(std::decay_t<Args>(kept)...); };
    }

    Component& component = Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    component.copy_ = std::move(copy);
    if constexpr (requires { &T::Inject; }) {
        component.inject_ = [](Component& self, Container& container) { container.InjectInto(static_cast<T&>(self)); };
    }
    WakeIfBuilt(component);
    return static_cast<T&>(component);
}

template <class Visit>
void Node::VisitSubtree(const Visit& visit) {
    visit(*this);
    for (const auto& child : children_) child->VisitSubtree(visit);
}

}  // namespace quillon
