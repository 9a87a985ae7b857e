/*
 * Follows the navigation's open and close events in a list of open windows and, after each event,
 * decides whether to show or hide the banner. Nothing else triggers that decision, so a start
 * delay that runs out between two events takes effect at the next one.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/inject/Lifecycle.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Shows the banner over every screen once the tutorial is done and the banner may show, and hides it while a
/// loading screen or the tutorial's last popup is open.
class InitAdBannerAppearence final : public IInitializable {
public:
    InitAdBannerAppearence(std::shared_ptr<INavigation> navigation, std::shared_ptr<IUserProfile> userProfile,
                           std::shared_ptr<IAdDisplayManager> adDisplayManager,
                           std::shared_ptr<IAdBannerController> adBannerController,
                           std::shared_ptr<AdsSettings> adsSettings)
        : navigation_(std::move(navigation)),
          userProfile_(std::move(userProfile)),
          adDisplayManager_(std::move(adDisplayManager)),
          adBannerController_(std::move(adBannerController)),
          adsSettings_(std::move(adsSettings)) {}

    // Windows opened before this call are not in the list.
    void Initialize() override;

private:
    void OnWindowOpened(const Route& route);
    void OnWindowClosed(const Route& route);
    // While the profile, the tutorial or the display manager says no, it neither shows nor hides.
    void UpdateBanner();

    // One of these anywhere in the list is enough to hide the banner, even with other windows
    // opened after it.
    static constexpr std::array<Route, 3> activeRoutesWithoutAds{
        NavigationRoutes::LevelLoadingPopup, NavigationRoutes::CompleteTutorialPopup, NavigationRoutes::LobbyLoading};

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<IAdDisplayManager> adDisplayManager_;
    std::shared_ptr<IAdBannerController> adBannerController_;
    std::shared_ptr<AdsSettings> adsSettings_;
    // One entry per opening. A route opened twice and closed once is still listed, since a close
    // removes a single match.
    std::vector<Route> activeNavigationRoutes_;
    bool isAdBannerShown_ = false;
    Subscriptions windows_;
};

}  // namespace quillon
