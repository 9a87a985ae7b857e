/*
 * Binds the idle presenter so that each resolve makes a new one, and ties it to the IconContainer
 * route through the getter of the installer's sub-container, once the base has done its bindings.
 */
#include "game/IconsContainer/src/Feature/IconsContainerGlobalInstaller.h"

#include "game/IconsContainer/src/Feature/IdleIconContainerPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

void IconsContainerInstaller::InstallBindings(Container& container) {
    container.Bind<IdleIconContainerPresenter>().ToSelf().AsTransient();
}

void IconsContainerGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    BindRoute<IdleIconContainerPresenter>(container, NavigationRoutes::IconContainer, SubContainerInstanceGetter());
}

}  // namespace quillon
