/*
 * Supplies a "SceneRoot" node under the scene's root, made on first use. Each helper caches its
 * own node.
 */
#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneHelper.h"

namespace quillon {

class SceneHelper final : public ISceneHelper {
public:
    explicit SceneHelper(std::shared_ptr<Scene> scene) : scene_(std::move(scene)) {}

    Node& Root() override {
        // A node awaiting destruction is replaced too, so callers do not attach children to it.
        if (!cachedInstance_ || cachedInstance_->IsDestroyPending()) {
            cachedInstance_ = scene_->Root().AddChild("SceneRoot");
        }
        return *cachedInstance_;
    }

private:
    std::shared_ptr<Scene> scene_;
    Handle<Node> cachedInstance_;
};

}  // namespace quillon
