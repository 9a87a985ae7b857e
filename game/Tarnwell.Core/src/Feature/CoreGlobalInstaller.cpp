/*
 * Binds the core services for the whole game: signals, command execution, number formatting, type
 * keys and the scene root. It also sets up the quit announcement, from the tracker in the scene to
 * the signal that it fires.
 */
#include "game/Tarnwell.Core/src/Feature/CoreGlobalInstaller.h"

#include "game/Tarnwell.Core/src/Feature/ApplicationCycleTracker.h"
#include "game/Tarnwell.Core/src/Feature/BaseCommandExecutor.h"
#include "game/Tarnwell.Core/src/Feature/BigNumberFormatter.h"
#include "game/Tarnwell.Core/src/Feature/SceneHelper.h"
#include "game/Tarnwell.Core/src/Feature/SignalEventBus.h"
#include "game/Tarnwell.Core/src/Infrastructure/Repositories/Repositories.h"

namespace quillon {
namespace {

// Building the node with the container lets the tracker's Inject receive its bus and application.
auto CreateCycleTracker(Container& container) {
    const auto node = container.Resolve<Scene>()->Root().Build(
        "ApplicationCycleTracker", [](Node& root) { root.Add<ApplicationCycleTracker>(); }, &container);
    // The quit can come in a later scene, so the node must outlast this one.
    node->KeepAcrossScenes();
    return std::make_shared<Handle<ApplicationCycleTracker>>(node->Get<ApplicationCycleTracker>());
}

}  // namespace

void CoreGlobalInstaller::InstallBindings(Container& container) {
    GlobalInstallerBase::InstallBindings(container);

    container.Bind<SignalBus>().ToSelf().AsSingle();
    container.Bind<ICommandExecutor>().To<BaseCommandExecutor>().AsTransient();
    container.Bind<IBigNumberFormatter>().To<BigNumberFormatter>().AsTransient();
    container.Bind<IEventBus>().To<SignalEventBus>().AsCached();
    container.Bind<ITypeKeysProvider>().To<TypeKeysProviderDefault>().AsCached();
    container.Bind<ISceneHelper>().To<SceneHelper>().AsTransient();
    // Nobody has to resolve the tracker, so without NonLazy the quit could go unannounced.
    container.Bind<Handle<ApplicationCycleTracker>>().ToFactory(CreateCycleTracker).AsCached().NonLazy();
    // Needs the SignalBus binding above, as it resolves the bus during installation.
    container.Resolve<SignalBus>()->Declare<OnApplicationQuitSignal>();
}

}  // namespace quillon
