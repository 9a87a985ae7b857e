/*
 * Wires the player's account, inventory, clock and attribution services into the dependency
 * container at two levels. The module installer binds interfaces to their implementations and some
 * helper classes under their own types. The global installer runs its base's installation, then
 * adds a BindFromResolveGetter line for each of the eight interfaces that the module binds, and
 * binds the sign-in and attribution classes itself. A new interface therefore needs a line in both
 * functions to be treated like the others.
 */
#include "game/UserProfile/src/Feature/UserProfileGlobalInstaller.h"

#include "game/UserProfile/src/Feature/Backend/PlayFabUserIdHolder.h"
#include "game/UserProfile/src/Feature/Backend/TitleData.h"
#include "game/UserProfile/src/Feature/Inventory/BoosterManager.h"
#include "game/UserProfile/src/Feature/Inventory/CurrencyManager.h"
#include "game/UserProfile/src/Feature/Inventory/Inventory.h"
#include "game/UserProfile/src/Feature/Inventory/InventoryLocalData.h"
#include "game/UserProfile/src/Feature/Profile/UserProfile.h"
#include "game/UserProfile/src/Feature/UnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerObjectScript.h"
#include "game/UserProfile/src/Infrastructure/Attribution/AppsFlyerWrapper.h"

namespace quillon {

void UserProfileModuleInstaller::InstallBindings(Container& container) {
    container.Bind<IUnbiasedTime>().To<UnbiasedTime>().AsCached();
    container.Bind<IUserProfile>().To<UserProfile>().AsCached();
    container.Bind<IPlayFabUserIdHolder>().To<PlayFabUserIdHolder>().AsCached();
    container.Bind<IInventory>().To<Inventory>().AsCached();
    container.Bind<IInventoryLocalData>().To<InventoryLocalData>().AsCached();
    container.Bind<IBoosterManager>().To<BoosterManager>().AsCached();
    container.Bind<ICurrencyManager>().To<CurrencyManager>().AsCached();
    container.Bind<ITitleData>().To<TitleData>().AsCached();

    // The helpers from here on have no BindFromResolveGetter line in the global installer, unlike
    // the interfaces above.
    container.Bind<DeviceStorage>().ToSelf().AsCached();
    // Bound under IDisposable as well as its own type, so a request for the disposables takes in
    // the cache too.
    container.Bind<ProfileCache, IDisposable>().To<ProfileCache>().AsCached();
    container.Bind<InventoryBackend>().ToSelf().AsCached();
    container.Bind<InventorySync>().ToSelf().AsCached();
}

void UserProfileGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<PlayFabAuthModule>().ToSelf().AsCached();
    BindFromResolveGetter<IUserProfile>(container).AsCached();
    BindFromResolveGetter<IPlayFabUserIdHolder>(container).AsCached();
    BindFromResolveGetter<IInventory>(container).AsCached();
    BindFromResolveGetter<IBoosterManager>(container).AsCached();
    BindFromResolveGetter<ICurrencyManager>(container).AsCached();
    BindFromResolveGetter<IInventoryLocalData>(container).AsCached();
    BindFromResolveGetter<IUnbiasedTime>(container).AsCached();
    BindFromResolveGetter<ITitleData>(container).AsCached();

    // One for everybody, so that all see the same attribution object.
    container.Bind<AppsFlyerWrapper>().ToSelf().AsCached();
    // AppsFlyerWrapper::Initialize looks the template up by this same constant, so the name and
    // the component type that the builder adds must match what it asks for.
    RegisterTemplate(container, AppsFlyerWrapper::AppsFlyerPrefabName, BuildAppsFlyerObject);
}

}  // namespace quillon
