/*
 * Ties the attribution service to a scene node. Inject supplies the service and its keys, Awake
 * keeps the node across scenes, and Start registers this object as the receiver of the service's
 * callbacks. Successful conversion data comes back as text, is parsed by the service and reduced
 * to one media source, which is cached and raised; the other callbacks are only logged. Inject has
 * to run before Start, which uses the service at once.
 */
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerObjectScript.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/Node.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"

namespace quillon {
namespace {

constexpr auto MediaSource = "media_source";

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

}  // namespace

void AppsFlyerObjectScript::Inject(std::shared_ptr<IAttributionService> attribution,
                                   const std::shared_ptr<IApplication>& application,
                                   const std::shared_ptr<Settings>& settings) {
    attribution_ = std::move(attribution);
    devKey_ = settings->GetString("attribution.devKey");
    // Without an "attribution.appId" setting, the application's own identifier is used.
    appID_ = settings->GetString("attribution.appId", application->Identifier());
}

void AppsFlyerObjectScript::Awake() {
    GetNode().KeepAcrossScenes();
    // Set here and not in Start, so it tells that the node has woken, not that the attribution
    // service is running.
    isInitialized_ = true;
}

void AppsFlyerObjectScript::Start() {
    attribution_->SetIsDebug(IsDevelopmentBuild);
    // The receiver is handed over before the service starts, so that it is in place for the
    // callbacks.
    attribution_->Initialize(devKey_, appID_, Handle(*this));
    attribution_->Start();
    attribution_->SendEvent(AnalyticAfNames::Login, {});
}

void AppsFlyerObjectScript::UpdateMediaSource(const std::optional<IAttributionService::CallbackData>& conversionData) {
    // Conversion data without a media source leaves the cached one as it was and raises nothing.
    if (!conversionData || !conversionData->contains(MediaSource)) {
        log::Info("Couldn't received media source");
        return;
    }
    // Cached before the event, so a subscriber that reads CachedMediaSource while handling it gets
    // the new value.
    cachedMediaSource_ = conversionData->at(MediaSource);
    log::Info("Received media source: {}", cachedMediaSource_);
    OnMediaSourceReceived.Raise(cachedMediaSource_);
}

void AppsFlyerObjectScript::OnConversionDataSuccess(const std::string& data) {
    attribution_->Log("didReceiveConversionData", data);
    UpdateMediaSource(attribution_->ParseCallbackData(data));
}

void AppsFlyerObjectScript::OnConversionDataFail(const std::string& error) {
    attribution_->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerObjectScript::OnAppOpenAttribution(const std::string& data) {
    attribution_->Log("onAppOpenAttribution", data);
}

void AppsFlyerObjectScript::OnAppOpenAttributionFailure(const std::string& error) {
    attribution_->Log("onAppOpenAttributionFailure", error);
}

Handle<AppsFlyerObjectScript> BuildAppsFlyerObject(Node& root) {
    return root.Add<AppsFlyerObjectScript>();
}

}  // namespace quillon
