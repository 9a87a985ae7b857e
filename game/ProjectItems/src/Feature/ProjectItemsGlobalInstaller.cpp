/*
 * Registers an empty language collection under its resource path; `Resources` must already be
 * resolvable when the bindings are installed.
 */
#include "game/ProjectItems/src/Feature/ProjectItemsGlobalInstaller.h"

#include "engine/assets/Resources.h"
#include "game/ProjectItems/src/Infrastructure/LanguageCollection.h"

namespace quillon {

void ProjectItemsGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Resolve<Resources>()->Register(LanguageCollection::ResourcePath, LanguageCollection());
}

}  // namespace quillon
