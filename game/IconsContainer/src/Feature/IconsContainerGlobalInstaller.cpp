#include "game/IconsContainer/src/Feature/IconsContainerGlobalInstaller.h"

#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/IconsContainer/src/Feature/IconContainerPresenter.h"
#include "game/Navigation/src/Infrastructure/Presenters/INavigationRoutePresenter.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupsViewsSpawner.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void IconsContainerInstaller::InstallBindings(Container& container) {
    container.Bind<IconContainerPresenter>().ToSelf().AsTransient();
}

void IconsContainerGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    BindRoute<IconContainerPresenter>(container, NavigationRoutes::IconContainer, SubContainerInstanceGetter());
    RegisterTemplate(container, IconContainerView::Key, BuildIconContainer);
}

}  // namespace quillon
