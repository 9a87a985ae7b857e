/*
 * Drives components and nodes through the phases of a frame. A component that wants updates waits
 * in one list, is started once, and moves to a second list until it stops running. Destroyed nodes
 * collect in a third list, which Cleanup empties. These lists hold handles, so entries whose
 * object has gone are skipped.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace quillon {

Scene::Scene(FrameLoop& loop, std::shared_ptr<ArtLibrary> art)
    : art_(std::move(art)), root_(new Node(*this, nullptr, "Main")) {
    root_->SetLayer("Default");
    root_->Place({.size = ScreenSize(), .anchor = Anchor::BottomLeft});

    phases_ += loop.EveryFrame(FramePhase::Input, [this] { input_.BeginFrame(); });
    phases_ += loop.EveryFrame(FramePhase::Update, [this] {
        StartComponents();
        UpdateComponents();
    });
    phases_ += loop.EveryFrame(FramePhase::Late, [this] {
        // Repeated here so that components scheduled during Update start before this frame's
        // layout; their first Update comes in the next frame.
        StartComponents();
        UpdateLayout();
    });
    phases_ += loop.EveryFrame(FramePhase::Cleanup, [this] {
        RemoveDoomed();
        UpdateLayout();
    });
}

Scene::~Scene() {
    Clear();
    // Called directly, since Destroy throws for the root.
    Remove(*root_);
}

ArtLibrary& Scene::Art() const {
    if (!art_) throw std::logic_error("This scene has no art");
    return *art_;
}

void Scene::SetViewport(const Viewport& viewport) {
    if (std::exchange(viewport_, viewport) == viewport) return;
    root_->SetSize(ScreenSize());
    MarkChanged();
    OnViewportChanged.Raise();
}

Task<> Scene::LoadAsync(std::string name) {
    for (Node& child : root_->Children()) {
        if (!child.keptAcrossScenes_) child.Destroy();
    }
    root_->SetName(std::move(name));
    co_await NextFrame();
}

void Scene::Clear() {
    // Repeats because OnDestroy may add new children to the root. Unlike LoadAsync, this takes the
    // kept ones too.
    while (root_->ChildCount() > 0) {
        for (Node& child : root_->Children()) child.Destroy();
        RemoveDoomed();
    }
}

void Scene::MarkStructureChanged() {
    ++structureVersion_;
    MarkChanged();
}

void Scene::Schedule(Component& component) {
    // The flag stays set from here until the component leaves the update list, so it is not queued
    // twice.
    if (component.updates_ && !std::exchange(component.scheduled_, true)) starting_.emplace_back(component);
}

void Scene::StartComponents() {
    while (!starting_.empty()) {
        // Takes the batch out first, so Start can schedule more components without disturbing the
        // walk; the outer loop picks those up.
        for (auto& component : std::exchange(starting_, {})) {
            if (!component) continue;
            if (component->running_ && !std::exchange(component->started_, true)) {
                log::Guard([&] { component->Start(); });
            }
            if (component->started_) {
                updating_.push_back(std::move(component));
            } else {
                // It stopped before it could start. Clearing the flag lets a later Schedule queue
                // it again.
                component->scheduled_ = false;
            }
        }
    }
}

void Scene::UpdateComponents() {
    for (const auto& component : updating_) {
        if (component && component->running_) log::Guard([&] { component->Update(); });
    }
    std::erase_if(updating_, [](const Handle<Component>& component) {
        // Also clears the flag of a component that drops out, so it can be scheduled again.
        if (component) component->scheduled_ = component->running_ && component->updates_;
        return !component || !component->scheduled_;
    });
}

void Scene::RemoveDoomed() {
    while (!doomed_.empty()) {
        // Removal may doom further nodes, which the next round takes, or free a node of this batch
        // along with its ancestor, hence the test.
        for (const auto& node : std::exchange(doomed_, {})) {
            if (node) Remove(*node);
        }
    }
}

void Scene::Remove(Node& node) {
    // A callback may add components to the subtree or move some out of it, hence the rounds and the test.
    for (bool ended = true; std::exchange(ended, false);) {
        for (const auto& component : node.SubtreeComponents()) {
            // Marked before the callbacks, so each component ends once. If OnDestroy adds one, the
            // next round ends it, and a round that finds nothing new stops the loop.
            if (!component->node_->IsWithin(node) || std::exchange(component->ended_, true)) continue;
            ended = true;
            component->Refresh();
            if (component->awake_) log::Guard([&] { component->OnDestroy(); });
        }
    }
    for (const auto& component : node.SubtreeComponents()) component->EndTasks();

    // Every handle dies before the first destructor runs, so none of those can reach a half-destroyed neighbour.
    const auto owned = node.parent_ ? node.Detach() : nullptr;
    node.Expire();
}

}  // namespace quillon
