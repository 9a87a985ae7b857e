/*
 * Binds both analytics interfaces to their classes in the module's own installer, then binds them
 * again in the global installer through resolve getters.
 */
#include "game/AnalyticsModule/src/Feature/AnalyticsModuleGlobalInstaller.h"

#include "game/AnalyticsModule/src/Feature/Analytics.h"
#include "game/AnalyticsModule/src/Feature/AppsFlyerAnalytics.h"

namespace quillon {

void AnalyticsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<IAnalytics>().To<Analytics>().AsCached();
    container.Bind<IAppsFlyerAnalytics>().To<AppsFlyerAnalytics>().AsCached().NonLazy();
}

void AnalyticsModuleGlobalInstaller::InstallBindings(Container& container) {
    // Runs first; the getters below refer to the interfaces that AnalyticsModuleInstaller binds.
    GlobalInstallerBase::InstallBindings(container);

    BindFromResolveGetter<IAnalytics>(container).AsCached();
    BindFromResolveGetter<IAppsFlyerAnalytics>(container).AsCached();
}

}  // namespace quillon
