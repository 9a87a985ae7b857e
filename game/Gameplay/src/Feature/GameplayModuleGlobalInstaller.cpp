#include "game/Gameplay/src/Feature/GameplayModuleGlobalInstaller.h"

#include "engine/assets/Resources.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupPresenter.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiStatus.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ResourcesAssetProvider.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/SceneObjectFactory.h"

namespace quillon {

void GameplayModuleGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IAssetProvider>().To<ResourcesAssetProvider>().AsSingle();
    container.Bind<ISceneObjectFactory>().To<SceneObjectFactory>().AsSingle();
    BindRoute<ColorEmojiPopupPresenter>(container, NavigationRoutes::ColorEmojiPopup, SubContainerInstanceGetter());

    RegisterTemplate(container, ColorEmojiPopupView::Key, BuildColorEmojiPopup);
    container.Resolve<Resources>()->Register(ColorEmojiStatusScriptableObject::Key,
                                             ColorEmojiStatusScriptableObject::BuiltIn());
}

}  // namespace quillon
