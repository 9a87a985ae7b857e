#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/geometry/Viewport.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace quillon {

class ArtLibrary;
class FrameLoop;

/// The tree of nodes, and its life on the frame loop: components start and update, destroyed nodes go.
class Scene : public TaskOwner {
public:
    /// A scene with no art has no sprites and no text.
    explicit Scene(FrameLoop& loop, std::shared_ptr<ArtLibrary> art = nullptr);
    ~Scene();

    /// Covers the canvas.
    Node& Root() const { return *root_; }
    Input& GetInput() { return input_; }
    /// The built-in sprites and fonts that templates are made of.
    ArtLibrary& Art() const;

    const Viewport& GetViewport() const { return viewport_; }
    void SetViewport(const Viewport& viewport);
    Event<> OnViewportChanged;

    /// In canvas units.
    Vec2 ScreenSize() const { return viewport_.CanvasSize(); }
    /// The part of the canvas that nothing covers. In a desktop window, all of it.
    Rect SafeArea() const { return {{}, ScreenSize()}; }

    /// Begins an empty scene of that name on the next frame. Only nodes kept across scenes stay.
    Task<> LoadAsync(std::string name);
    /// Destroys every node now. For quitting.
    void Clear();

    /// Lets layouts settle. Happens late in each frame, and again after destroyed nodes have gone.
    void UpdateLayout() const { OnLayout.Raise(); }
    Event<> OnLayout;

    /// Something looks different.
    void MarkChanged() { changed_ = true; }
    /// Whether the frame needs drawing; asking starts over.
    bool TakeChanged() { return std::exchange(changed_, false); }

    /// What is drawn, or its order, is different. Whoever caches a walk of the tree compares the version.
    void MarkStructureChanged();
    std::uint64_t StructureVersion() const { return structureVersion_; }

    std::size_t NodeCount() const { return nodeCount_; }

private:
    friend class Component;
    friend class Node;

    void Schedule(Component& component);
    void StartComponents();
    void UpdateComponents();
    void RemoveDoomed();
    static void Remove(Node& node);

    std::shared_ptr<ArtLibrary> art_;
    Viewport viewport_;
    Input input_;
    bool changed_ = true;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t births_ = 0;
    std::size_t nodeCount_ = 0;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
    std::vector<Handle<Node>> doomed_;
    std::unique_ptr<Node> root_;
    Subscriptions phases_;
};

}  // namespace quillon
