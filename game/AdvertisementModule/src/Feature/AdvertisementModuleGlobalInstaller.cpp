#include "game/AdvertisementModule/src/Feature/AdvertisementModuleGlobalInstaller.h"

#include "game/AdvertisementModule/src/Feature/IdleAdControllers.h"

namespace quillon {

void AdvertisementModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<IAdvertisement>().To<IdleAdvertisement>().AsSingle();
    container.Bind<IAdBannerController>().To<IdleAdBannerController>().AsSingle();
    container.Bind<IAdInterstitialController>().To<IdleAdInterstitialController>().AsSingle();
    container.Bind<IAdRewardedController>().To<IdleAdRewardedController>().AsSingle();
}

}  // namespace quillon
