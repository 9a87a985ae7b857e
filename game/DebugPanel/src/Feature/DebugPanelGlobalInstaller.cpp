#include "game/DebugPanel/src/Feature/DebugPanelGlobalInstaller.h"

#include "game/DebugPanel/src/Feature/IdleDebugPanelProvider.h"

namespace quillon {

void DebugPanelGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<IDebugPanelProvider>().To<IdleDebugPanelProvider>().AsSingle();
}

}  // namespace quillon
