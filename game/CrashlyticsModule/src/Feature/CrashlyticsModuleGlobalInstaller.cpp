/*
 * Binds `ICrashlyticsManager` to `CrashlyticsManager`, after the base installer has made its own
 * bindings.
 */
#include "game/CrashlyticsModule/src/Feature/CrashlyticsModuleGlobalInstaller.h"

#include "game/CrashlyticsModule/src/Feature/CrashlyticsManager.h"

namespace quillon {

void CrashlyticsModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<ICrashlyticsManager>().To<CrashlyticsManager>().AsCached();
}

}  // namespace quillon
