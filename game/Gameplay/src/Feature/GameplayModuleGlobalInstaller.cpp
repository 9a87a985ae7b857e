/*
 * Registers the ordinary level and the colour emoji popup with the application: their routes, view
 * templates and built-in emoji data. The presenters are resolved through the sub-container getter,
 * while asset loading and templates go into the container passed in.
 */
#include "game/Gameplay/src/Feature/GameplayModuleGlobalInstaller.h"

#include "engine/assets/Resources.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupPresenter.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiStatus.h"
#include "game/Gameplay/src/Feature/Flow/GameplayViewPresenter.h"
#include "game/Gameplay/src/Feature/Progress/LocalLevelProgressSaver.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ResourcesAssetProvider.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/SceneObjectFactory.h"

namespace quillon {

void ProgressiveGameplayModuleInstaller::InstallBindings(Container& container) {
    container.Install<GameplayModuleInstaller>();
    // Transient, since a presenter keeps the state of one level, such as its cancelled token and
    // its leaving flag.
    container.Bind<GameplayViewPresenter>().ToSelf().AsTransient();
    container.Bind<ProgressionApplicator>().ToSelf().AsTransient();
    container.Bind<ILevelProgressSaver>().To<LocalLevelProgressSaver>().AsSingle();
}

void GameplayModuleGlobalInstaller::InstallBindings(Container& container) {
    // The base installer runs before the routes below ask for its sub-container getter.
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<IAssetProvider>().To<ResourcesAssetProvider>().AsSingle();
    container.Bind<ISceneObjectFactory>().To<SceneObjectFactory>().AsSingle();
    BindRoute<GameplayViewPresenter>(container, NavigationRoutes::GameplayScene, SubContainerInstanceGetter());
    BindRoute<ColorEmojiPopupPresenter>(container, NavigationRoutes::ColorEmojiPopup, SubContainerInstanceGetter());

    // The key is the one GameplayViewPresenter returns from PopupViewPrefabKey, which ties the
    // route's presenter to this builder.
    RegisterTemplate(container, ClassicGameplayView::Key, BuildClassicGameplay);
    RegisterTemplate(container, ColorEmojiPopupView::Key, BuildColorEmojiPopup);
    container.Resolve<Resources>()->Register(ColorEmojiStatusScriptableObject::Key,
                                             ColorEmojiStatusScriptableObject::BuiltIn());
}

}  // namespace quillon
