/*
 * Wires the tutorial into the game: its bindings, its route and the template that builds its view.
 */
#include "game/Gameplay/src/Feature/TutorialGameplayModuleGlobalInstaller.h"

#include "game/Gameplay/src/Feature/Tutorial/TutorialGameplayPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"

namespace quillon {

void TutorialGameplayModuleInstaller::InstallBindings(Container& container) {
    container.Install<GameplayModuleInstaller>();
    // Transient, so each resolve makes a new presenter and no state carries over from an earlier
    // run.
    container.Bind<TutorialGameplayPresenter>().ToSelf().AsTransient();
    container.Bind<GameplayTutorialProgressHandlerService>().ToSelf().AsTransient();
}

void TutorialGameplayModuleGlobalInstaller::InstallBindings(Container& container) {
    // The base does its part first, before the route takes the sub-container getter.
    GlobalInstallerBase::InstallBindings(container);
    BindRoute<TutorialGameplayPresenter>(container, NavigationRoutes::TutorialGameplay, SubContainerInstanceGetter());
    RegisterTemplate(container, TutorialBaseGameplayView::Key, BuildTutorialGameplay);
}

}  // namespace quillon
