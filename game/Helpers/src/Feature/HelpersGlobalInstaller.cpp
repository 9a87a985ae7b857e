/*
 * Registers the debug mode in the module's own container and offers it to the rest of the game
 * through its interface, then applies the start-up settings.
 */
#include "game/Helpers/src/Feature/HelpersGlobalInstaller.h"

#include "game/Helpers/src/Feature/DebugMode.h"
#include "game/Helpers/src/Infrastructure/GameInitialsHelpers.h"

namespace quillon {

void HelpersInstaller::InstallBindings(Container& container) {
    container.Bind<DebugMode>().ToSelf().AsCached();
}

void HelpersGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IDebugMode>().ToResolved<DebugMode>(SubContainerInstanceGetter()).AsCached();
    // Resolves the application at once, so it must be bound before this installer runs.
    GameInitialsHelpers::Init(*container.Resolve<IApplication>());
}

}  // namespace quillon
