#pragma once

#include <memory>
#include <optional>

#include "game/AdvertisementModule/src/Feature/Cards/AdBannerCardView.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneObjectFactory.h"
#include "services/ads/IAdCards.h"

namespace quillon {

/// The house ads' screens. They belong to the mediation service, so they are no routes, and stand above both popup
/// layers and across scene loads.
class AdCards final : public IAdCards, public TaskOwner {
public:
    explicit AdCards(std::shared_ptr<ISceneObjectFactory> objectFactory) : objectFactory_(std::move(objectFactory)) {}

    void ShowBanner() override;
    void HideBanner() override;
    Task<> ShowInterstitialAsync() override;
    Task<> ShowRewardedAsync(Seconds length, std::function<void()> onWatched) override;
    Task<> ShowDebuggerAsync(std::vector<std::string> lines) override;

private:
    std::shared_ptr<ISceneObjectFactory> objectFactory_;
    Handle<AdBannerCardView> banner_;
};

}  // namespace quillon
