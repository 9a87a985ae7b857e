/*
 * Instantiates templates under one of two roots, handing the container to each. Copies that must
 * survive a scene change go under the root of `scene_` and are marked as kept; the others go under
 * the scene helper's root and are left unmarked.
 */
#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneHelper.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneObjectFactory.h"

namespace quillon {

class SceneObjectFactory final : public ISceneObjectFactory {
public:
    SceneObjectFactory(Container& container, std::shared_ptr<ISceneHelper> sceneHelper, std::shared_ptr<Scene> scene)
        : container_(container), sceneHelper_(std::move(sceneHelper)), scene_(std::move(scene)) {}

    Handle<Node> CreateFromPrefab(const Template<Node>& prefab) override {
        auto copy = prefab.Instantiate(scene_->Root(), &container_);
        copy->KeepAcrossScenes();
        return copy;
    }

private:
    Handle<Component> Create(const Template<Component>& prefab, bool dontDestroy) override {
        // The flag picks the root here and the mark below, and the two must agree.
        auto copy = prefab.Instantiate(dontDestroy ? scene_->Root() : sceneHelper_->Root(), &container_);
        if (dontDestroy) copy->GetNode().KeepAcrossScenes();
        return copy;
    }

    // Held by reference, so the container must outlive the factory.
    Container& container_;
    std::shared_ptr<ISceneHelper> sceneHelper_;
    std::shared_ptr<Scene> scene_;
};

}  // namespace quillon
