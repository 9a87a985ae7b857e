/*
 * Binds the game's shared services to their interfaces, in two containers. GameCommonInstaller
 * fills the inner one with the entry point and two popup presenters; the global installer fills
 * the outer one and reaches into the inner through SubContainerInstanceGetter. At the end it
 * registers the functions that build the views, each under its view's key.
 */
#include "game/GameCommon/src/Feature/GameCommonGlobalInstaller.h"

#include "game/GameCommon/src/Feature/Ads/AdDisplayManager.h"
#include "game/GameCommon/src/Feature/Ads/AdInterstitialCooldownService.h"
#include "game/GameCommon/src/Feature/Ads/AppsFlyerAdRevenueManager.h"
#include "game/GameCommon/src/Feature/Ads/InitAdBannerAppearence.h"
#include "game/GameCommon/src/Feature/Boosters/BoosterHandlerService.h"
#include "game/GameCommon/src/Feature/Boosters/BoosterSynchronizationManager.h"
#include "game/GameCommon/src/Feature/Boosters/PuzzlesHandlerService.h"
#include "game/GameCommon/src/Feature/Connection/InternetConnectionChecker.h"
#include "game/GameCommon/src/Feature/Connection/PlayFabConnectionChecker.h"
#include "game/GameCommon/src/Feature/DlcProfileManager.h"
#include "game/GameCommon/src/Feature/Levels/ColoredLevelBuilder.h"
#include "game/GameCommon/src/Feature/Lifecycle/AppLifecycleEventsProvider.h"
#include "game/GameCommon/src/Feature/Lifecycle/CoroutineProvider.h"
#include "game/GameCommon/src/Feature/Lifecycle/SessionModel.h"
#include "game/GameCommon/src/Feature/Loading/EmptySceneNavigatinWorker.h"
#include "game/GameCommon/src/Feature/Loading/InteractablePopupPresenter.h"
#include "game/GameCommon/src/Feature/Loading/InteractableUI.h"
#include "game/GameCommon/src/Feature/Loading/LoadingPopupPresenter.h"
#include "game/GameCommon/src/Feature/Loading/LoadingPopupService.h"
#include "game/GameCommon/src/Feature/Loading/NetworkLoadingIndicatorPresenter.h"
#include "game/GameCommon/src/Feature/StartUp/EntryPointProvider.h"
#include "game/GameCommon/src/Feature/StartUp/ProjectVersionHelper.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"

namespace quillon {

void GameCommonInstaller::InstallBindings(Container& container) {
    // Single, so that the global binding of the entry point resolves to this one object.
    container.Bind<EntryPointProvider>().ToSelf().AsSingle();
    // Transient, because a presenter holds the state of one popup, such as the subscription that
    // closes it.
    container.Bind<InteractablePopupPresenter>().ToSelf().AsTransient();
    container.Bind<LoadingPopupPresenter>().ToSelf().AsTransient();
}

void GameCommonGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    // Services are initialised in this order.
    container.Bind<IInteractableUI>().To<InteractableUI>().AsSingle();
    // Resolves the entry point from the inner container instead of building a second one. As the
    // first IInitializable here, it is initialised before the others.
    container.Bind<IInitializable>().ToResolved<EntryPointProvider>(SubContainerInstanceGetter()).AsSingle().NonLazy();
    container.Bind<IProjectVersionHelper>().To<ProjectVersionHelper>().AsSingle();
    container.Bind<IBoosterSynchronizationManager>().To<BoosterSynchronizationManager>().AsSingle();
    container.Bind<IInitializable>().To<DlcProfileManager>().AsSingle().NonLazy();
    // The three types share one object: the one that is initialised is also the one that callers
    // get.
    container.Bind<ILoadingPopupService, IInitializable, LoadingPopupService>().To<LoadingPopupService>().AsSingle();
    container.Bind<IColoredLevelBuilder>().To<ColoredLevelBuilder>().AsSingle();
    container.Bind<IAdDisplayManager>().To<AdDisplayManager>().AsSingle();
    container.Bind<IAdInterstitialCooldownService>().To<AdInterstitialCooldownService>().AsSingle();
    container.Bind<IInitializable>().To<InitAdBannerAppearence>().AsSingle();
    container.Bind<IInitializable, IDisposable, AppsFlyerAdRevenueManager>().To<AppsFlyerAdRevenueManager>().AsSingle();
    // One shared object, because it remembers its first answer about the first session; a fresh
    // one would read the preferences again.
    container.Bind<ISessionModel>().To<SessionModel>().AsCached();
    container.Bind<INetworkLoadingIndicator>().To<NetworkLoadingIndicatorPresenter>().AsCached();
    // Subscribers must get the same object that Initialize connects to the application, or they
    // would hear nothing.
    container.Bind<IAppLifecycleEventsProvider, IInitializable, AppLifecycleEventsProvider>()
        .To<AppLifecycleEventsProvider>()
        .AsCached();
    container.Bind<ICoroutineProvider, IInitializable, CoroutineProvider>().To<CoroutineProvider>().AsCached();
    // The poll and the callers' checks must share one last state, and listeners must subscribe to
    // the object that polls.
    container.Bind<IInternetConnectionChecker, IInitializable>().To<InternetConnectionChecker>().AsCached();
    container.Bind<IPlayFabConnectionChecker>().To<PlayFabConnectionChecker>().AsCached();
    container.Bind<FinalImagePreloadManager>().ToSelf().AsCached();
    container.Bind<INavigationRoutePresenter>()
        .To<EmptySceneNavigatinWorker>()
        .WithId(NavigationRoutes::EmptyScene.ToString())
        .AsTransient();
    container.Bind<GridCommonModel>().ToSelf().AsTransient();
    // The presenter is bound in the inner container, so the route is given the getter to find it.
    BindRoute<InteractablePopupPresenter>(container, NavigationRoutes::InteractablePopup, SubContainerInstanceGetter());
    container.Bind<IBoosterHandlerService>().To<BoosterHandlerService>().AsTransient();
    container.Bind<IPuzzlesHandlerService>().To<PuzzlesHandlerService>().AsTransient();
    BindRoute<LoadingPopupPresenter>(container, NavigationRoutes::LevelLoadingPopup, SubContainerInstanceGetter());

    // The key must equal the one that the presenter returns from PopupViewPrefabKey, here
    // InteractablePopupView::Key.
    RegisterTemplate(container, InteractablePopupView::Key, BuildInteractablePopup);
    RegisterTemplate(container, LevelLoadingPopupView::Key, BuildLevelLoadingPopup);
    RegisterTemplate(container, NetworkLoadingIndicatorView::Key, BuildNetworkLoadingIndicator);
}

}  // namespace quillon
