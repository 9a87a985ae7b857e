#include "game/Gameplay/src/Feature/GameplayModuleGlobalInstaller.h"

#include "game/Tarnwell.Core/src/Infrastructure/Assets/ResourcesAssetProvider.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/SceneObjectFactory.h"

namespace quillon {

void GameplayModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IAssetProvider>().To<ResourcesAssetProvider>().AsSingle();
    container.Bind<ISceneObjectFactory>().To<SceneObjectFactory>().AsSingle();
}

}  // namespace quillon
