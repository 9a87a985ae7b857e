#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"

#include "engine/core/Clock.h"
#include "engine/inject/Container.h"
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Dividers/GridDividerService.h"
#include "game/Gameplay/src/Feature/Field/GridPresenter.h"
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Colors/ColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void GameplayModuleInstaller::InstallBindings(Container& container) {
    container.Bind<GameStateModel>().ToSelf().AsSingle();
    container.Bind<GameTableModel>().ToSelf().AsSingle();
    container.Bind<IColorModel>().To<ColorModel>().AsSingle();
    container.Bind<GamePlayerActionsDispatcher>().ToSelf().AsSingle();
    container.Bind<AnimatedEntryCommand>().ToSelf().AsSingle();
    container.Bind<AnimatedExitCommand>().ToSelf().AsSingle();
    container.Bind<IGridDividerService>().To<GridDividerService>().AsSingle();
    container.Bind<IGridPresenter>().To<GridPresenter>().AsTransient();
}

}  // namespace quillon
