/*
 * Makes the attribution object from its registered template on the first Initialize, then passes
 * on its media source, both as an event and as a cached value.
 */
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerWrapper.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/tasks/Waits.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerObjectScript.h"

namespace quillon {

Task<> AppsFlyerWrapper::Initialize(CancellationToken token) {
    // A later call finds the handle set and skips the wait as well, so it can return before the
    // first call has finished waiting.
    if (!appsFlyerObjectScript_) {
        appsFlyerObjectScript_ = container_.Resolve<TemplateLibrary>()
                                     ->Find<AppsFlyerObjectScript>(AppsFlyerPrefabName)
                                     .Instantiate(container_.Resolve<Scene>()->Root(), &container_);
        // Subscribed before the wait, so that a media source arriving during it is passed on.
        received_ = appsFlyerObjectScript_->OnMediaSourceReceived.Subscribe(
            [this](const std::string& mediaSource) { OnMediaSourceReceived.Raise(mediaSource); });
        co_await WaitUntil([this] { return appsFlyerObjectScript_->IsInitialized(); }, token);
    }
    if (!token.IsCancelled()) log::Info("AppsFlyerWrapper initialized");
}

std::string AppsFlyerWrapper::CachedMediaSource() const {
    return appsFlyerObjectScript_ ? appsFlyerObjectScript_->CachedMediaSource() : "";
}

}  // namespace quillon
