#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/tasks/TaskOwner.h"

namespace quillon {

class Container;
class Node;
class Scene;

/// A behaviour of a node, added with `Node::Add`. It dies with the node, and its tasks end then.
///
/// A component has no node yet in its constructor; what needs one belongs in `Awake`. A public `Inject` method is
/// called before that, when the template is instantiated through a container.
class Component : public SceneObject, public TaskOwner {
public:
    Node& GetNode() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Awake, enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }

protected:
    Component() = default;

    /// Once, active or not: when the template has been built, or at once on a finished node.
    virtual void Awake() {}
    /// Whenever it begins and ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, in the first frame in which it runs, before its first update and before that frame is drawn.
    virtual void Start() {}
    /// At the end of the frame in which its node was destroyed. The whole subtree is still there.
    virtual void OnDestroy() {}

    // These two come in the middle of a change: take note, and leave the hierarchy alone.
    /// The node's size has changed.
    virtual void OnResized() {}
    /// A child came, went, moved in the order, changed its size, or was switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    /// Every frame while it runs. A component that does not override this costs nothing.
    virtual void Update() { updates_ = false; }

    /// Brings `IsRunning` up to date, with its callbacks.
    void Refresh();

    Node* node_ = nullptr;
    std::function<std::unique_ptr<Component>(const Component& original)> copy_;
    void (*inject_)(Component&, Container&) = nullptr;
    std::uint64_t birth_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool scheduled_ = false;
    bool ended_ = false;
};

}  // namespace quillon
