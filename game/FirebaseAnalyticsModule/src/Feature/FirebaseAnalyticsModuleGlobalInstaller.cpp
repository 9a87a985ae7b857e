/*
 * Binds the analytics interface to its adapter in the container it is given, then lets the base
 * class install the rest.
 */
#include "game/FirebaseAnalyticsModule/src/Feature/FirebaseAnalyticsModuleGlobalInstaller.h"

#include "game/FirebaseAnalyticsModule/src/Feature/FirebaseAnalyticsAdapter.h"

namespace quillon {

void FirebaseAnalyticsModuleGlobalInstaller::InstallBindings(Container& container) {
    container.Bind<IFirebaseAnalyticsAdapter>().To<FirebaseAnalyticsAdapter>().AsCached();
    GlobalInstallerBase::InstallBindings(container);
}

}  // namespace quillon
