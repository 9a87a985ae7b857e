#include "game/GameCommon/src/Feature/Ads/InitAdBannerAppearence.h"

#include <algorithm>

namespace quillon {

void InitAdBannerAppearence::Initialize() {
    windows_ += navigation_->OnOpenWindowHandler.Subscribe(this, &InitAdBannerAppearence::OnWindowOpened);
    windows_ += navigation_->OnCloseWindowHandler.Subscribe(this, &InitAdBannerAppearence::OnWindowClosed);
}

void InitAdBannerAppearence::OnWindowOpened(const Route& route) {
    activeNavigationRoutes_.push_back(route);
    UpdateBanner();
}

void InitAdBannerAppearence::OnWindowClosed(const Route& route) {
    if (const auto open = std::ranges::find(activeNavigationRoutes_, route); open != activeNavigationRoutes_.end())
        activeNavigationRoutes_.erase(open);
    UpdateBanner();
}

// The flag is set whether or not the controller could show the banner, so a show asked for before the ad service
// has started is not asked for again until the banner has been hidden once.
void InitAdBannerAppearence::UpdateBanner() {
    if (!userProfile_->Inited()) return;
    if (!userProfile_->GetGenericData().isTutorialCompleted || !adDisplayManager_->IsBannerAdReady()) return;
    const bool withoutAds = std::ranges::any_of(activeNavigationRoutes_, [](const Route& route) {
        return std::ranges::find(activeRoutesWithoutAds, route) != activeRoutesWithoutAds.end();
    });
    if (withoutAds) {
        if (std::exchange(isAdBannerShown_, false)) adBannerController_->HideBanner();
    } else if (!isAdBannerShown_ && adsSettings_->IsBannerAllScreensAvailable()) {
        adBannerController_->ShowBanner();
        isAdBannerShown_ = true;
    }
}

}  // namespace quillon
