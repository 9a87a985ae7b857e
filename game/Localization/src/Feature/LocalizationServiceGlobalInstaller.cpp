/*
 * Registers the default list of languages and binds `IL12` to `L12`.
 */
#include "game/Localization/src/Feature/LocalizationServiceGlobalInstaller.h"

#include "engine/assets/Resources.h"
#include "game/Localization/src/Feature/L12.h"

namespace quillon {

void LocalizationServiceGlobalInstaller::InstallBindings(Container& container) {
    // Has to happen before `L12` is constructed, as its constructor reads this list once.
    container.Resolve<Resources>()->Register(L12::LanguagesObjectName, LanguagesAsset());
    container.Bind<IL12>().To<L12>().AsSingle();
    GlobalInstallerBase::InstallBindings(container);
}

}  // namespace quillon
