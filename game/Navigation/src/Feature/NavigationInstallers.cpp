/*
 * Binds the navigation under its two interfaces and its own type in the module's installer; the
 * global installer adds the `INavigation` getter, the spawner of popup views and the template of
 * their canvas.
 */
#include "game/Navigation/src/Feature/NavigationInstallers.h"

#include "engine/ui/graphics/Canvas.h"
#include "game/Navigation/src/Feature/Navigation.h"
#include "game/Navigation/src/Feature/PopupsViewsSpawner.h"

namespace quillon {

void NavigationModuleInstaller::InstallBindings(Container& container) {
    container.Bind<INavigation, IDisposable, Navigation>().To<Navigation>().AsCached();
}

void NavigationModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    BindFromResolveGetter<INavigation>(container).AsSingle();
    container.Bind<IPopupsViewsSpawner>().To<PopupsViewsSpawner>().AsCached();
    RegisterTemplate(container, PopupsCanvasKey, BuildPopupsCanvas);
}

}  // namespace quillon
