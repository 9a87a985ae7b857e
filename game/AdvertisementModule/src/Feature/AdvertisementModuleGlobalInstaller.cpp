/*
 * Registers the advertising services with the container, from the ad units up to the three
 * controllers.
 */
#include "game/AdvertisementModule/src/Feature/AdvertisementModuleGlobalInstaller.h"

#include "engine/storage/Settings.h"
#include "game/AdvertisementModule/src/Feature/AdBannerController.h"
#include "game/AdvertisementModule/src/Feature/AdInterstitialController.h"
#include "game/AdvertisementModule/src/Feature/AdRewardedController.h"
#include "game/AdvertisementModule/src/Feature/AppLovinAds.h"
#include "game/AdvertisementModule/src/Feature/Cards/AdCards.h"

namespace quillon {

void AdvertisementModuleGlobalInstaller::InstallBindings(Container& container) {
    // The base class makes its own bindings before the module adds any.
    GlobalInstallerBase::InstallBindings(container);

    // Settings are resolved here and now, so they must be bound before this installer runs. The
    // units are read once, and later changes to the settings do not reach this instance.
    container.Bind<AdUnits>().ToInstance(std::make_shared<AdUnits>(AdUnits::From(*container.Resolve<Settings>())));
    container.Bind<IAdCards>().To<AdCards>().AsCached();
    container.Bind<IAdvertisement>().To<AppLovinAds>().AsSingle();
    container.Bind<IAdBannerController, IInitializable>().To<AdBannerController>().AsSingle();
    // All the contracts stand in one binding, so that the object which gets initialized and
    // disposed is the same one that others ask for ads.
    container.Bind<IAdInterstitialController, IInitializable, IDisposable, AdInterstitialController>()
        .To<AdInterstitialController>()
        .AsSingle();
    container.Bind<IAdRewardedController, IInitializable, IDisposable, AdRewardedController>()
        .To<AdRewardedController>()
        .AsSingle();
    // Transient, so the controllers do not share one analytic model.
    container.Bind<AppLovinAnalyticModel>().ToSelf().AsTransient();
    container.Bind<AdVideoModel>().ToSelf().AsCached();
}

}  // namespace quillon
