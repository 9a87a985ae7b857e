#pragma once

#include <memory>

#include "engine/scene/Scene.h"
#include "game/Navigation/src/Infrastructure/Presenters/NavigationRoutePresenter.h"

namespace quillon {

/// Leaves only the nodes that are kept across scenes.
class EmptySceneNavigatinWorker final : public NavigationRoutePresenter {
public:
    explicit EmptySceneNavigatinWorker(std::shared_ptr<Scene> scene) : scene_(std::move(scene)) {}

private:
    Task<> AfterInit() override { return scene_->LoadAsync("Empty"); }

    std::shared_ptr<Scene> scene_;
};

}  // namespace quillon
