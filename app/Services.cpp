/*
 * Binds the services that the game reaches through interfaces. NetworkServices installs its own
 * group of bindings, and the others are bound one by one to local classes as single instances.
 * DataFolder, Settings, IClock and SaveHealth are resolved on the spot, so they must be in the
 * container before this runs.
 */
#include "app/Services.h"

#include "engine/inject/Container.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveHealth.h"
#include "engine/storage/Settings.h"
#include "engine/storage/UserFolders.h"
#include "services/ads/LocalAdMediation.h"
#include "services/attribution/LocalAttribution.h"
#include "services/consent/LocalConsentPlatform.h"
#include "services/crashes/LocalCrashReporter.h"
#include "services/events/LocalEventAnalytics.h"
#include "services/hosts/NetworkServices.h"
#include "services/product/LocalProductAnalytics.h"
#include "services/push/LocalPushService.h"

namespace quillon {

void BindOutsideServices(Container& container) {
    const NetworkServices::Folders folders{.data = container.Resolve<DataFolder>()->Root(), .share = ShareFolder()};
    // This object is a temporary that is gone after the statement, so the bindings it installs
    // must not refer back to it.
    NetworkServices(*container.Resolve<Settings>(), folders, container.Resolve<IClock>(),
                    container.Resolve<SaveHealth>())
        .InstallBindings(container);

    container.Bind<Records>().ToSelf().AsSingle();
    container.Bind<IProductAnalyticsService>().To<LocalProductAnalytics>().AsSingle();
    container.Bind<IAttributionService>().To<LocalAttribution>().AsSingle();
    container.Bind<IEventAnalyticsService>().To<LocalEventAnalytics>().AsSingle();
    container.Bind<ICrashReporter>().To<LocalCrashReporter>().AsSingle();
    container.Bind<IConsentPlatform>().To<LocalConsentPlatform>().AsSingle();
    container.Bind<IPushService>().To<LocalPushService>().AsSingle();
    // Bound under both types in one statement, so that asking for the interface or for the class
    // leads to the same instance.
    container.Bind<IAdMediation, LocalAdMediation>().To<LocalAdMediation>().AsSingle();
}

}  // namespace quillon
