/*
 * Ties the module into the game: presenters are bound in one installer, and the other adds the
 * routes that open them, the templates of their views and the notifier of save trouble.
 */
#include "game/ErrorsModule/src/Feature/ErrorsModuleGlobalInstaller.h"

#include "game/ErrorsModule/src/Feature/ConnectionErrorPopupPresenter.h"
#include "game/ErrorsModule/src/Feature/ErrorPopupPresenter.h"
#include "game/ErrorsModule/src/Feature/SaveErrorPopupPresenter.h"
#include "game/ErrorsModule/src/Feature/SaveTroubleNotifier.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

void ErrorsModuleInstaller::InstallBindings(Container& container) {
    // Transient, so each popup gets a presenter of its own. A presenter carries the state of one
    // showing, such as a cancellation that can't be taken back.
    container.Bind<ErrorPopupPresenter>().ToSelf().AsTransient();
    container.Bind<ConnectionErrorPopupPresenter>().ToSelf().AsTransient();
    container.Bind<SaveErrorPopupPresenter>().ToSelf().AsTransient();
}

void ErrorsModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    BindRoute<ConnectionErrorPopupPresenter>(container, NavigationRoutes::ConnectionErrorPopup,
                                             SubContainerInstanceGetter());
    BindRoute<SaveErrorPopupPresenter>(container, NavigationRoutes::SaveErrorPopup, SubContainerInstanceGetter());
    // Nothing asks for the notifier by name, so it has to be created without waiting for a
    // request.
    container.Bind<IInitializable>().To<SaveTroubleNotifier>().AsSingle().NonLazy();
    // Each key here is the one that the matching presenter returns as its prefab key.
    RegisterTemplate(container, ConnectionErrorPopupView::Key, BuildConnectionErrorPopup);
    RegisterTemplate(container, SaveErrorPopupView::Key, BuildSaveErrorPopup);
    RegisterTemplate(container, ErrorPopupView::Key, BuildErrorPopup);
}

}  // namespace quillon
