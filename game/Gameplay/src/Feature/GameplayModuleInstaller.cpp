/*
 * Binds what a level is built from and bundles it for the presenters. Models and dispatchers are
 * single, so that everyone resolving from the container sees the same state, while the presenters
 * and per-level helpers are transient. The bundle is made by a factory that resolves each member
 * by its type. Some members, such as the user profile, the audio manager and the level collection,
 * are not bound here and have to be available from the container by other means.
 */
#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/shell/IApplication.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdInterstitialController.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Ads/IAdDisplayManager.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterSynchronizationManager.h"
#include "game/GameCommon/src/Infrastructure/Connection/IInternetConnectionChecker.h"
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Analytics/GameplayAnalyticsSender.h"
#include "game/Gameplay/src/Feature/Analytics/TutorialAnalyticsSender.h"
#include "game/Gameplay/src/Feature/Dividers/GridDividerService.h"
#include "game/Gameplay/src/Feature/Effects/CompletedColorHighlighter.h"
#include "game/Gameplay/src/Feature/Emoji/ColorCompleteEmojiModel.h"
#include "game/Gameplay/src/Feature/Emoji/ColorEmojiPopupPresenter.h"
#include "game/Gameplay/src/Feature/Field/GridPresenter.h"
#include "game/Gameplay/src/Feature/Flow/GameFinishListenerService.h"
#include "game/Gameplay/src/Feature/Flow/GameplayAnimationStarter.h"
#include "game/Gameplay/src/Feature/Flow/GameplayServices.h"
#include "game/Gameplay/src/Feature/Hints/HintButtonPresenter.h"
#include "game/Gameplay/src/Feature/Input/InputDispatcher.h"
#include "game/Gameplay/src/Feature/Panel/BottomPanelPresenter.h"
#include "game/Gameplay/src/Feature/Panel/ColorPickerPresenter.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoBuilder.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Colors/ColorModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/AdsSettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameArraySettings.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"
#include "game/UserProfile/src/Infrastructure/Inventory/IBoosterManager.h"

namespace quillon {
namespace {

// Makes a new struct at each call. Members bound as single are the same objects each time, while
// transient ones, such as the grid and table presenters, are created for this bundle. Code that
// needs the level's own grid presenter must therefore take it from the bundle, as another Resolve
// gives a different one.
std::shared_ptr<GameplayServices> ResolveGameplayServices(Container& container) {
    return std::make_shared<GameplayServices>(
        GameplayServices{.gameStateModel = container.Resolve<GameStateModel>(),
                         .gameFinishListenerService = container.Resolve<GameFinishListenerService>(),
                         .tablePresenter = container.Resolve<TablePresenter>(),
                         .colorModel = container.Resolve<IColorModel>(),
                         .levelCollection = container.Resolve<LevelCollection>(),
                         .gridPresenter = container.Resolve<IGridPresenter>(),
                         .inputDispatcher = container.Resolve<IInputDispatcher>(),
                         .hintModel = container.Resolve<HintModel>(),
                         .userProfile = container.Resolve<IUserProfile>(),
                         .actionsDispatcher = container.Resolve<GamePlayerActionsDispatcher>(),
                         .completedColorHighlighter = container.Resolve<CompletedColorHighlighter>(),
                         .animationStarter = container.Resolve<IGameplayAnimationStarter>(),
                         .audioManager = container.Resolve<IAudioManager>(),
                         .gameTableModel = container.Resolve<GameTableModel>(),
                         .bottomPanelPresenter = container.Resolve<BottomPanelPresenter>(),
                         .gameSettings = container.Resolve<GameSettings>(),
                         .gridDividerService = container.Resolve<IGridDividerService>(),
                         .application = container.Resolve<IApplication>()});
}

}  // namespace

void GameplayModuleInstaller::InstallBindings(Container& container) {
    // Shared because the win is written in one place and read in another: FinishGameAsync sets the
    // state, and GoToLobbyAsync looks at it to decide on the ad.
    container.Bind<GameStateModel>().ToSelf().AsSingle();
    // ApplyProgression looks up placed pieces through the bundle, so the code that places them has
    // to work on this same table.
    container.Bind<GameTableModel>().ToSelf().AsSingle();
    // Holds the count of used hints that goes into each level report. A second instance would
    // report hints of its own.
    container.Bind<HintModel>().ToSelf().AsSingle();
    // The finish service blocks the taking of pieces by setting a value on this object, which
    // works only if the input code reads the same one.
    container.Bind<IInputDispatcher>().To<InputDispatcher>().AsSingle();
    // The presenter completes colours on it and the finish service listens to it for the last one.
    // With two instances the win would go unnoticed.
    container.Bind<IColorModel>().To<ColorModel>().AsSingle();
    container.Bind<GamePlayerActionsDispatcher>().ToSelf().AsSingle();
    // Both commands are shared by all animation starters, although each starter is itself created
    // anew.
    container.Bind<AnimatedEntryCommand>().ToSelf().AsSingle();
    container.Bind<AnimatedExitCommand>().ToSelf().AsSingle();
    container.Bind<ITutorialAnalyticSender>().To<TutorialAnalyticsSender>().AsSingle();
    // Single, yet used level by level: GameplayViewPresenter initialises it with the ids in
    // RunGame and disposes of it in ClearGame.
    container.Bind<IGameplayAnalyticSender>().To<GameplayAnalyticsSender>().AsSingle();
    container.Bind<IGridDividerService>().To<GridDividerService>().AsSingle();
    // Transient, so that each presenter gets a bundle with its own transient members and not those
    // of an earlier level.
    container.Bind<GameplayServices>().ToFactory(ResolveGameplayServices).AsTransient();
    container.Bind<TablePresenter>().ToSelf().AsTransient();
    container.Bind<IGridPresenter>().To<GridPresenter>().AsTransient();
    container.Bind<IPolyominoBuilder>().To<PolyominoBuilder>().AsTransient();
    container.Bind<BottomPanelPresenter>().ToSelf().AsTransient();
    container.Bind<ColorPickerPresenter>().ToSelf().AsTransient();
    // Has to be new for each level, because Clear cancels its token source for good and
    // FinishGameAsync then returns at once. A separate Resolve also gives a service whose events
    // the level's presenter does not hear.
    container.Bind<GameFinishListenerService>().ToSelf().AsTransient();
    container.Bind<CompletedColorHighlighter>().ToSelf().AsTransient();
    container.Bind<IHintButtonPresenter<HintButtonView>>().To<HintButtonPresenter>().AsTransient();
    // Holds nothing but pointers to the two single commands, so a new one for each bundle costs
    // little and shares no further state.
    container.Bind<IGameplayAnimationStarter>().To<GameplayAnimationStarter>().AsTransient();
    container.Bind<ColorCompleteEmojiModel>().ToSelf().AsTransient();
    // The global installer binds a route to this presenter, so it must be resolvable from the
    // container that the route's getter supplies.
    container.Bind<ColorEmojiPopupPresenter>().ToSelf().AsTransient();
}

}  // namespace quillon
