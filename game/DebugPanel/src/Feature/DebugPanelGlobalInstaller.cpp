/*
 * Binds the options console, the bridge, the panel manager and the cheats into the global
 * container, each as a single instance. The manager takes the cheats as a list of IDebugCheat, so
 * a new cheat joins the panel by being bound here and needs no change to the manager.
 */
#include "game/DebugPanel/src/Feature/DebugPanelGlobalInstaller.h"

#include "engine/console/OptionsConsole.h"
#include "engine/scene/Scene.h"
#include "game/DebugPanel/src/Feature/Cheats/AdvertisementCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/AnalyticCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/ClientCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/GameplayCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/PopupsCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/ResetPlayerPrefsCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/SegmentCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/SpriteLoadingCheat.h"
#include "game/DebugPanel/src/Feature/Cheats/UserProfileCheat.h"
#include "game/DebugPanel/src/Feature/DebugPanelManager.h"

namespace quillon {

void DebugPanelGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);
    container.Bind<OptionsConsole>().ToSelf().AsSingle();
    container.Bind<ISrOptionsBridge, IDisposable>().To<SROptionsBridge>().AsSingle();
    // One object stands behind all three types, so code that asks for the provider shares its
    // state with the code that disposes it.
    container.Bind<IDebugPanelProvider, IDisposable, DebugPanelManager>().To<DebugPanelManager>().AsSingle();

    // The panel lists its cheats in this order.
    BindCheat<AdvertisementCheat>(container);
    BindCheat<ResetPlayerPrefsCheat>(container);
    BindCheat<UserProfileCheat>(container);
    BindCheat<SegmentCheat>(container);
    BindCheat<GameplayCheat>(container);
    BindCheat<PopupsCheat>(container);
    BindCheat<SpriteLoadingCheat>(container);
    BindCheat<AnalyticCheat>(container);
    BindCheat<ClientCheat>(container);
}

// Private and used only above, so the definition can stay in this source file.
template <class Cheat>
void DebugPanelGlobalInstaller::BindCheat(Container& container) {
    // Bound as the interface for the manager's list, and also under its own type. The `template`
    // keyword is required because the type that Bind returns depends on Cheat.
    container.Bind<IDebugCheat, Cheat>().template To<Cheat>().AsSingle();
}

}  // namespace quillon
