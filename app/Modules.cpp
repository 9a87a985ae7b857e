/*
 * Fills the container with the outside services and then with the game's modules, one installer
 * type at a time. Game's constructor calls it after any extra bindings and before
 * Container::Start, so the installers run while the container is not yet started. The calls run in
 * the order written, which is not the alphabetical order of the includes.
 */
#include "app/Modules.h"

#include "app/Services.h"
#include "game/AdvertisementModule/src/Feature/AdvertisementModuleGlobalInstaller.h"
#include "game/AnalyticsModule/src/Feature/AnalyticsModuleGlobalInstaller.h"
#include "game/Antifraud/src/Feature/AntiFraudModuleGlobalInstaller.h"
#include "game/AppTrackingTransparencyModule/src/Feature/AppTrackingTransparencyModuleGlobalInstaller.h"
#include "game/AudioModule/src/Feature/AudioModuleGlobalInstaller.h"
#include "game/Configurations/src/Feature/ConfigurationsGlobalInstaller.h"
#include "game/CrashlyticsModule/src/Feature/CrashlyticsModuleGlobalInstaller.h"
#include "game/CurrencyAnimator/src/Feature/CurrencyAnimatorGlobalInstaller.h"
#include "game/DailyReward/src/Feature/DailyRewardGlobalInstaller.h"
#include "game/DebugPanel/src/Feature/DebugPanelGlobalInstaller.h"
#include "game/Dlc/src/Feature/DlcModuleGlobalInstaller.h"
#include "game/ErrorsModule/src/Feature/ErrorsModuleGlobalInstaller.h"
#include "game/FirebaseAnalyticsModule/src/Feature/FirebaseAnalyticsModuleGlobalInstaller.h"
#include "game/GDPR/src/Feature/ConsentGlobalInstaller.h"
#include "game/GameCommon/src/Feature/GameCommonGlobalInstaller.h"
#include "game/Gameplay/src/Feature/GameplayModuleGlobalInstaller.h"
#include "game/Gameplay/src/Feature/TutorialGameplayModuleGlobalInstaller.h"
#include "game/Helpers/src/Feature/HelpersGlobalInstaller.h"
#include "game/IconsContainer/src/Feature/IconsContainerGlobalInstaller.h"
#include "game/Lobby/src/Feature/LobbyGlobalInstaller.h"
#include "game/Localization/src/Feature/LocalizationServiceGlobalInstaller.h"
#include "game/Navigation/src/Feature/NavigationInstallers.h"
#include "game/Notification/src/Feature/NotificationModuleGlobalInstaller.h"
#include "game/ProjectItems/src/Feature/GameSettingsInstaller.h"
#include "game/ProjectItems/src/Feature/ProjectItemsGlobalInstaller.h"
#include "game/SplashModule/src/Feature/SplashModuleGlobalInstaller.h"
#include "game/Tarnwell.Core/src/Feature/CoreGlobalInstaller.h"
#include "game/UserProfile/src/Feature/UserProfileGlobalInstaller.h"

namespace quillon {

// Nothing here catches an exception: one thrown by an installer leaves through Game's constructor
// and reaches the handlers in RunProgram.
void InstallModules(Container& container) {
    // Goes first, so that bindings such as IPushService and IAdMediation are already in the
    // container when the module installers run.
    BindOutsideServices(container);

    container.Install<CoreGlobalInstaller>();
    container.Install<HelpersGlobalInstaller>();
    // This and the next are two distinct types despite their similar names; neither is a repeat of
    // the other.
    container.Install<NavigationGlobalInstaller>();
    container.Install<NavigationModuleGlobalInstaller>();
    container.Install<LocalizationServiceGlobalInstaller>();
    container.Install<AudioModuleGlobalInstaller>();
    container.Install<ErrorsModuleGlobalInstaller>();
    container.Install<GameCommonGlobalInstaller>();
    container.Install<ConfigurationsGlobalInstaller>();
    // Again two distinct types, told apart only by "Module" in the name.
    container.Install<ProjectItemsGlobalInstaller>();
    container.Install<ProjectItemsModuleGlobalInstaller>();
    // The empty angle brackets take the template's default arguments; other arguments would make a
    // different installer type.
    container.Install<GameSettingsInstaller<>>();
    container.Install<DlcModuleGlobalInstaller>();
    container.Install<AntiFraudModuleGlobalInstaller>();
    container.Install<UserProfileGlobalInstaller>();
    container.Install<GameplayModuleGlobalInstaller>();
    container.Install<TutorialGameplayModuleGlobalInstaller>();
    container.Install<LobbyGlobalInstaller>();
    container.Install<SplashModuleGlobalInstaller>();
    container.Install<AdvertisementModuleGlobalInstaller>();
    container.Install<DailyRewardGlobalInstaller>();
    container.Install<IconsContainerGlobalInstaller>();
    container.Install<CurrencyAnimatorGlobalInstaller>();
    container.Install<AnalyticsModuleGlobalInstaller>();
    container.Install<FirebaseAnalyticsModuleGlobalInstaller>();
    container.Install<CrashlyticsModuleGlobalInstaller>();
    container.Install<ConsentGlobalInstaller>();
    container.Install<NotificationModuleGlobalInstaller>();
    container.Install<AppTrackingTransparencyModuleGlobalInstaller>();
    // Last in the sequence, so it runs with the bindings of the earlier installers in place.
    container.Install<DebugPanelGlobalInstaller>();
}

}  // namespace quillon
