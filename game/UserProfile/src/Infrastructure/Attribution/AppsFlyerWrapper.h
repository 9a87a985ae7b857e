#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace quillon {

class AppsFlyerObjectScript;
class Scene;
class TemplateLibrary;

/// Starts install attribution, and tells which campaign brought the player.
class AppsFlyerWrapper final : public TaskOwner {
public:
    static constexpr auto AppsFlyerPrefabName = "AppsFlyerObject";

    AppsFlyerWrapper(std::shared_ptr<Scene> scene, std::shared_ptr<TemplateLibrary> templates);

    Task<> Initialize(CancellationToken token);

    /// Empty until one has been received.
    std::string CachedMediaSource() const;
    bool IsMediaSourceExists() const { return !CachedMediaSource().empty(); }

    Event<std::string> OnMediaSourceReceived;

private:
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<TemplateLibrary> templates_;
    Handle<AppsFlyerObjectScript> appsFlyerObjectScript_;
};

}  // namespace quillon
