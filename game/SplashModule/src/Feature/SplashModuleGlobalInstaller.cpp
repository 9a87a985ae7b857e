/*
 * Wires the splash module in two scopes. The private one gets the service keys, the three popup
 * presenters and the command sequence; the global one gets the language initializer, the routes
 * and the view templates. A popup works through three entries that have to agree: a presenter
 * binding, a route to that presenter, and a template under its view's key.
 */
#include "game/SplashModule/src/Feature/SplashModuleGlobalInstaller.h"

#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/SplashModule/src/Feature/CommandSequenceInstaller.h"
#include "game/SplashModule/src/Feature/Language/L12Initializer.h"
#include "game/SplashModule/src/Feature/Loader/LobbyLoaderPresenter.h"
#include "game/SplashModule/src/Feature/ServiceKeys.h"
#include "game/SplashModule/src/Feature/Updates/ForceUpdatePopupPresenter.h"
#include "game/SplashModule/src/Feature/Updates/UpdateAppPopupPresenter.h"

namespace quillon {

void SplashModuleInstaller::InstallBindings(Container& container) {
    // Settings must be bound before this runs. The keys are read from it once, here, so a setting
    // changed later does not alter the ServiceKeys instance that was handed out.
    container.Bind<ServiceKeys>().ToInstance(
        std::make_shared<ServiceKeys>(ServiceKeys::From(*container.Resolve<Settings>())));
    // Transient, since a presenter keeps the subscriptions of its own showing.
    container.Bind<LobbyLoaderPresenter>().ToSelf().AsTransient();
    container.Bind<ForceUpdatePopupPresenter>().ToSelf().AsTransient();
    container.Bind<UpdateAppPopupPresenter>().ToSelf().AsTransient();
    container.Install<CommandSequenceInstaller>();
}

void SplashModuleGlobalInstaller::InstallBindings(Container& container) {
    container.Bind<IInitializable, L12Initializer>().To<L12Initializer>().AsSingle();
    BindRoute<LobbyLoaderPresenter>(container, NavigationRoutes::LobbyLoading, SubContainerInstanceGetter());
    BindRoute<ForceUpdatePopupPresenter>(container, NavigationRoutes::ForceUpdatePopup, SubContainerInstanceGetter());
    BindRoute<UpdateAppPopupPresenter>(container, NavigationRoutes::UpdatePopup, SubContainerInstanceGetter());
    GlobalInstallerBase::InstallBindings(container);

    RegisterTemplate(container, LobbyLoaderPopupView::Key, BuildLobbyLoaderPopup);
    RegisterTemplate(container, ForceUpdatePopupView::Key, BuildForceUpdatePopup);
    RegisterTemplate(container, UpdateAppPopupView::Key, BuildUpdateAppPopup);
}

}  // namespace quillon
