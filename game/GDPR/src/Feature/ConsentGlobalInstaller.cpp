#include "game/GDPR/src/Feature/ConsentGlobalInstaller.h"

#include "game/GDPR/src/Feature/ConsentProvider.h"
#include "game/GDPR/src/Feature/ConsentService.h"
#include "game/GDPR/src/Feature/Dialogue/ConsentDialogue.h"

namespace quillon {

void ConsentGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    // Making the provider starts the flow: when every module is installed, and before any is initialised.
    container.Bind<IConsentProvider, IDisposable, ConsentProvider>().To<ConsentProvider>().AsSingle().NonLazy();
    container.Bind<IConsentService>().To<ConsentService>().AsCached().NonLazy();
    container.Bind<IConsentDialogue>().To<ConsentDialogue>().AsCached();
}

}  // namespace quillon
