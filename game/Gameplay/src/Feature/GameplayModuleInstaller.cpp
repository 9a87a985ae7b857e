#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"

#include "engine/inject/Container.h"
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

void GameplayModuleInstaller::InstallBindings(Container& container) {
    container.Bind<GameStateModel>().ToSelf().AsSingle();
    container.Bind<GameTableModel>().ToSelf().AsSingle();
    container.Bind<AnimatedEntryCommand>().ToSelf().AsSingle();
    container.Bind<AnimatedExitCommand>().ToSelf().AsSingle();
}

}  // namespace quillon
