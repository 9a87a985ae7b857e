/*
 * Declares the component through which the attribution service's answers reach the game. They
 * enter by the IConversionDataReceiver overrides, and a media source leaves both as an event and
 * as a cached copy for those who ask later.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/Settings.h"
#include "services/attribution/IAttributionService.h"

namespace quillon {

/// Starts the attribution service and takes its callbacks, for as long as the game runs.
class AppsFlyerObjectScript final : public Component, public IConversionDataReceiver {
public:
    void Inject(std::shared_ptr<IAttributionService> attribution, const std::shared_ptr<IApplication>& application,
                const std::shared_ptr<Settings>& settings);

    // Raised for each conversion result that names a media source, even the same one again. It is
    // not replayed, so a late subscriber must also look at CachedMediaSource.
    Event<std::string> OnMediaSourceReceived;

    bool IsInitialized() const { return isInitialized_; }
    /// Empty until one has been received.
    const std::string& CachedMediaSource() const { return cachedMediaSource_; }
    void UpdateMediaSource(const std::optional<IAttributionService::CallbackData>& conversionData);

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    void Awake() override;
    void Start() override;

    // Filled by Inject; Start and the callbacks use it without a check.
    std::shared_ptr<IAttributionService> attribution_;
    std::string devKey_;
    std::string appID_;
    bool isInitialized_ = false;
    std::string cachedMediaSource_;
};

Handle<AppsFlyerObjectScript> BuildAppsFlyerObject(Node& root);

}  // namespace quillon
