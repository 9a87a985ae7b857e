/*
 * Registers what the lobby needs to run: presenters, routes, models and view templates.
 * LobbyInstaller binds the presenters, while LobbyGlobalInstaller binds the rest in the container
 * it is given. A screen or popup is spread over three lists that must agree: its presenter in
 * LobbyInstaller, its route in BindRoutes and its view's builder in RegisterTemplates. For
 * example, the route ReceiveNewPuzzlePopUp leads to LobbyReceiveNewPuzzlePopupPresenter, which
 * asks for the view key "Popups/ReceiveNewPuzzlePopup", under which BuildReceiveNewPuzzlePopup is
 * registered.
 */
#include "game/Lobby/src/Feature/LobbyGlobalInstaller.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/shell/IApplication.h"
#include "engine/storage/IPreferences.h"
#include "game/AdvertisementModule/src/Infrastructure/IAdRewardedController.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/DailyReward/src/Infrastructure/IDailyModel.h"
#include "game/GameCommon/src/Infrastructure/Boosters/IBoosterHandlerService.h"
#include "game/GameCommon/src/Infrastructure/Levels/FinalImagePreloadManager.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Lobby/src/Feature/BottomPanel/LobbyBottomPanelPresenter.h"
#include "game/Lobby/src/Feature/Completion/CompletePuzzlePopupPresenter.h"
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupPresenter.h"
#include "game/Lobby/src/Feature/Flow/LobbyErrorSyncModel.h"
#include "game/Lobby/src/Feature/Flow/LobbyPresenter.h"
#include "game/Lobby/src/Feature/Gallery/LobbyGalleryPresenter.h"
#include "game/Lobby/src/Feature/Improve/LobbyPuzzleImprovePresenter.h"
#include "game/Lobby/src/Feature/Library/LobbyDeviceCloseView.h"
#include "game/Lobby/src/Feature/Library/LobbyLibraryPresenter.h"
#include "game/Lobby/src/Feature/NewPuzzles/LobbyReceiveNewPuzzlePopupPresenter.h"
#include "game/Lobby/src/Feature/Prompts/AdLoadingPresenter.h"
#include "game/Lobby/src/Feature/Prompts/AskPopupPresenter.h"
#include "game/Lobby/src/Feature/Rewards/EarningHintsPopupPresenter.h"
#include "game/Lobby/src/Feature/Rewards/LobbyLevelCompletePopupPresenter.h"
#include "game/Lobby/src/Feature/Rewards/LobbyRewardPopupPresenter.h"
#include "game/Lobby/src/Feature/Selection/SelectedPuzzleController.h"
#include "game/Lobby/src/Feature/Settings/SettingPopupPresenter.h"
#include "game/Lobby/src/Feature/Tutorial/GlobalLobbyTutorialService.h"
#include "game/Lobby/src/Feature/Tutorial/HardTextLobbyTutorialPresenter.h"
#include "game/Lobby/src/Feature/Tutorial/LobbyPointerService.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyAdToUnlockModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyVersionModel.h"
#include "game/Lobby/src/Infrastructure/Debug/LobbyCheatModel.h"
#include "game/Lobby/src/Infrastructure/Journey/LobbyProgressModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleImageModel.h"
#include "game/Lobby/src/Infrastructure/Thumbnails/LobbyPuzzleLoadService.h"
#include "game/Localization/src/Infrastructure/IL12.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/ProjectItems/src/Infrastructure/Puzzles/PuzzleCollection.h"
#include "game/ProjectItems/src/Infrastructure/Rewards/JourneyLevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

// The presenters are transient, so each opening can start with a fresh one. They keep state for a
// single showing, such as the puzzle and the click subscription of
// LobbyReceiveNewPuzzlePopupPresenter, and a shared instance would carry that over into the next.
void LobbyInstaller::InstallBindings(Container& container) {
    container.Bind<LobbyPresenter>().ToSelf().AsTransient();
    container.Bind<AskPopupPresenter>().ToSelf().AsTransient();
    container.Bind<AdLoadingPresenter>().ToSelf().AsTransient();
    container.Bind<LobbyGalleryPresenter>().ToSelf().AsTransient();
    container.Bind<SettingPopupPresenter>().ToSelf().AsTransient();
    container.Bind<LobbyPuzzleImprovePresenter>().ToSelf().AsTransient();
    container.Bind<HardTextLobbyTutorialPresenter>().ToSelf().AsTransient();
    container.Bind<LobbyReceiveNewPuzzlePopupPresenter>().ToSelf().AsTransient();
    container.Bind<CompletePuzzlePopupPresenter>().ToSelf().AsTransient();
    container.Bind<CompletedChapterPopupPresenter>().ToSelf().AsTransient();
    container.Bind<EarningHintsPopupPresenter>().ToSelf().AsTransient();
    container.Bind<LobbyLevelCompletePopupPresenter>().ToSelf().AsTransient();
    container.Bind<LobbyRewardPopupPresenter>().ToSelf().AsTransient();
    // The one entry here without a route or a template: it is not opened as a screen, only
    // resolved by whoever needs it.
    container.Bind<LobbyProgressRewardGiver>().ToSelf().AsTransient();
}

void LobbyGlobalInstaller::InstallBindings(Container& container) {
    // The base has bindings of its own to make. This override hides its version, so without the
    // call they would be left out.
    GlobalInstallerBase::InstallBindings(container);
    BindRoutes(container);
    BindModels(container);
    RegisterTemplates(container);
}

// Each route is tied to a presenter type and to the getter of the lobby's sub-container, because
// the presenters are bound by LobbyInstaller and not in the container passed here. A presenter
// added to this list must therefore be bound there too. The getter belongs to the installer
// object, which is why this method is not static like the two after it.
void LobbyGlobalInstaller::BindRoutes(Container& container) const {
    BindRoute<LobbyPresenter>(container, NavigationRoutes::LobbyScene, SubContainerInstanceGetter());
    BindRoute<AskPopupPresenter>(container, NavigationRoutes::AskPopup, SubContainerInstanceGetter());
    BindRoute<AdLoadingPresenter>(container, NavigationRoutes::AdLoadingPopup, SubContainerInstanceGetter());
    BindRoute<LobbyGalleryPresenter>(container, NavigationRoutes::LobbyGallery, SubContainerInstanceGetter());
    BindRoute<SettingPopupPresenter>(container, NavigationRoutes::SettingPopup, SubContainerInstanceGetter());
    BindRoute<LobbyPuzzleImprovePresenter>(container, NavigationRoutes::LobbyPuzzleImprovePopup,
                                           SubContainerInstanceGetter());
    BindRoute<LobbyReceiveNewPuzzlePopupPresenter>(container, NavigationRoutes::ReceiveNewPuzzlePopUp,
                                                   SubContainerInstanceGetter());
    BindRoute<CompletePuzzlePopupPresenter>(container, NavigationRoutes::CompletePuzzlePopup,
                                            SubContainerInstanceGetter());
    // The names differ here: the popup for a completed chapter is opened through the route
    // UnlockedPuzzlePopUp. Search by the presenter's type to find the pair.
    BindRoute<CompletedChapterPopupPresenter>(container, NavigationRoutes::UnlockedPuzzlePopUp,
                                              SubContainerInstanceGetter());
    BindRoute<HardTextLobbyTutorialPresenter>(container, NavigationRoutes::HardTextLobbyTutorial,
                                              SubContainerInstanceGetter());
    BindRoute<EarningHintsPopupPresenter>(container, NavigationRoutes::EarningHintsPopup, SubContainerInstanceGetter());
    BindRoute<LobbyLevelCompletePopupPresenter>(container, NavigationRoutes::LobbyLevelCompletePopup,
                                                SubContainerInstanceGetter());
    BindRoute<LobbyRewardPopupPresenter>(container, NavigationRoutes::LobbyRewardPopup, SubContainerInstanceGetter());
}

// These go into the container passed in, not into LobbyInstaller, so they do not depend on any one
// presenter. The choice of lifetime matters: the cached ones in the first group are shared by all
// who resolve them, so that, for example, a change in LobbyLevelsModel is seen by each of its
// users. Making one of them transient would give every user a separate copy of its state.
void LobbyGlobalInstaller::BindModels(Container& container) {
    container.Bind<LobbyLibraryPresenter>().ToSelf().AsCached();
    container.Bind<LobbyBottomPanelPresenter>().ToSelf().AsCached();
    container.Bind<LobbyCheatModel>().ToSelf().AsCached();
    container.Bind<LobbyLevelsModel>().ToSelf().AsCached();
    // Bound under IDisposable as well, so that it is found when the container's disposables are
    // gathered for clean-up. Both contracts stand in one binding and so share one cached instance;
    // two separate bindings could create a second service and dispose of the wrong one.
    container.Bind<LobbyPuzzleLoadService, IDisposable>().To<LobbyPuzzleLoadService>().AsCached();
    container.Bind<LobbyPuzzleImageModel>().ToSelf().AsCached();
    container.Bind<LobbyJourneyModel>().ToSelf().AsCached();
    container.Bind<GlobalLobbyTutorialService, IDisposable>().To<GlobalLobbyTutorialService>().AsCached();
    container.Bind<GlobalLobbyTutorialModel>().ToSelf().AsCached();
    container.Bind<LobbyErrorSyncModel>().ToSelf().AsCached();

    // From here on, each user gets an instance of its own. State kept in one of these is not seen
    // by another user, so anything to be shared belongs in a cached model above.
    container.Bind<SelectedPuzzleController>().ToSelf().AsTransient();
    container.Bind<LobbyVersionModel>().ToSelf().AsTransient();
    container.Bind<LobbyPointerService>().ToSelf().AsTransient();
    container.Bind<LobbyProgressModel>().ToSelf().AsTransient();
    container.Bind<LobbyAdToUnlockModel>().ToSelf().AsTransient();
}

// Ties each view's Key to the function that builds its node tree. The builders are passed, not
// called. A key must be the one the presenter returns from PopupViewPrefabKey, which is why both
// sides use the view's constant instead of repeating the string.
void LobbyGlobalInstaller::RegisterTemplates(Container& container) {
    // The main menu is registered under the key of LobbyDeviceCloseView, the outer view that
    // BuildLobbyMainMenu returns, and not under LobbyLibraryView, which is only one of its parts.
    RegisterTemplate(container, LobbyDeviceCloseView::Key, BuildLobbyMainMenu);
    RegisterTemplate(container, AskPopupView::Key, BuildAskPopup);
    RegisterTemplate(container, AdLoadingView::Key, BuildAdLoadingPopup);
    RegisterTemplate(container, LobbyGalleryView::Key, BuildLobbyGallery);
    RegisterTemplate(container, SettingPopupView::Key, BuildSettingPopup);
    RegisterTemplate(container, LobbyPuzzleImproveView::Key, BuildPuzzleImprovePopup);
    RegisterTemplate(container, HardTextLobbyTutorialView::Key, BuildHardTextLobbyTutorial);
    RegisterTemplate(container, LobbyReceiveNewPuzzlePopupView::Key, BuildReceiveNewPuzzlePopup);
    RegisterTemplate(container, CompletePuzzlePopupView::Key, BuildCompletePuzzlePopup);
    RegisterTemplate(container, CompletedChapterPopupView::Key, BuildCompletedChapterPopup);
    RegisterTemplate(container, EarningHintsPopupView::Key, BuildEarningHintsPopup);
    RegisterTemplate(container, LobbyLevelCompletePopupView::Key, BuildLobbyLevelCompletePopup);
    RegisterTemplate(container, LobbyRewardPopupView::Key, BuildLobbyRewardPopup);
}

}  // namespace quillon
