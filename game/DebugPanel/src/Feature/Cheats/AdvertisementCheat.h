/*
 * Puts buttons for the banner, interstitial, rewarded and mediation debugger calls into the
 * options console. `Initialize` registers them all through `Add`, which gives them one shared
 * category, and nothing is shown until an entry is run.
 */
#pragma once

#include <memory>

#include "engine/console/OptionsConsole.h"
#include "engine/tasks/TaskOwner.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdBannerController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdvertisement.h"
#include "game/DebugPanel/src/Feature/IDebugCheat.h"

namespace quillon {

/// Shows test ads at the placement "test", whatever the display rules say.
class AdvertisementCheat final : public IDebugCheat {
public:
    static constexpr auto Category = "Advertisement";
    static constexpr auto Placement = "test";

    AdvertisementCheat(std::shared_ptr<OptionsConsole> console, std::shared_ptr<IAdvertisement> advertisement,
                       std::shared_ptr<IAdBannerController> banner,
                       std::shared_ptr<IAdInterstitialController> interstitial,
                       std::shared_ptr<IAdRewardedController> rewarded)
        : console_(std::move(console)),
          advertisement_(std::move(advertisement)),
          banner_(std::move(banner)),
          interstitial_(std::move(interstitial)),
          rewarded_(std::move(rewarded)) {}

    void Initialize() override {
        // Each action captures its own shared pointer instead of `this`. The entries therefore
        // keep their service alive and do not depend on the lifetime of this object.
        Add("Hide Banner", [banner = banner_] { banner->HideBanner(); });
        Add("Show Banner", [banner = banner_] { banner->ShowBanner(); });
        // A console action returns nothing, so the task is detached: the ad's outcome is not
        // awaited or reported here. `Placement` needs no capture because it is a static constant.
        Add("Show Interstitial",
            [interstitial = interstitial_] { interstitial->ShowInterstitial(Placement, false).Detach(); });
        Add("Show Rewarded Interstitial",
            [rewarded = rewarded_] { rewarded->ShowRewarded(Placement, false).Detach(); });
        Add("Show Mediation Debugger", [advertisement = advertisement_] { advertisement->ShowMediationDebugger(); });
    }

private:
    // Label and action are taken by value and moved on, so the entry owns both.
    void Add(std::string label, std::function<void()> action) {
        console_->AddEntry(OptionEntry::MakeAction(std::move(label), std::move(action), Category, 0));
    }

    std::shared_ptr<OptionsConsole> console_;
    std::shared_ptr<IAdvertisement> advertisement_;
    std::shared_ptr<IAdBannerController> banner_;
    std::shared_ptr<IAdInterstitialController> interstitial_;
    std::shared_ptr<IAdRewardedController> rewarded_;
};

}  // namespace quillon
