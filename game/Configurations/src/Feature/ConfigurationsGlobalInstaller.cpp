#include "game/Configurations/src/Feature/ConfigurationsGlobalInstaller.h"

#include "game/Configurations/src/Feature/AllConsumers.h"
#include "game/Configurations/src/Feature/ConfigurationsManager.h"

namespace quillon {

void ConfigurationsGlobalInstaller::InstallBindings(Container& container) {
    container.Bind<IConfigurationsManager>().To<ConfigurationsManager>().AsCached();

    // One instance of each: its readers ask by class, and the manager by the configuration's name.
    boost::mp11::mp_for_each<AllConsumers>([&]<class Consumer>(const Consumer& blank) {
        container.Bind<Consumer>().ToSelf().AsSingle();
        container.Bind<IConfigurationJsonConsumer>().To<Consumer>().AsSingle().WithId(blank.ConfigName());
    });
    GlobalInstallerBase::InstallBindings(container);
}

}  // namespace quillon
