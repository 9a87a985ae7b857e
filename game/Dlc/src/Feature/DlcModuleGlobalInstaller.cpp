#include "game/Dlc/src/Feature/DlcModuleGlobalInstaller.h"

#include "engine/shell/IApplication.h"
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

void DlcModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<RemoteLoadPathProvider>().ToSelf().AsSingle();
}

}  // namespace quillon
