#include "game/Gameplay/src/Feature/GameplayModuleInstaller.h"

#include "engine/core/Clock.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/GameCommon/src/Infrastructure/Levels/GridCommonModel.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Dividers/GridDividerService.h"
#include "game/Gameplay/src/Feature/Field/GridPresenter.h"
#include "game/Gameplay/src/Feature/Input/InputDispatcher.h"
#include "game/Gameplay/src/Feature/Pieces/PolyominoBuilder.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/Gameplay/src/Infrastructure/Animation/AnimatedCommands.h"
#include "game/Gameplay/src/Infrastructure/Colors/ColorModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/ProjectItems/src/Infrastructure/Levels/LevelCollection.h"
#include "game/ProjectItems/src/Infrastructure/Settings/GameSettings.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

void GameplayModuleInstaller::InstallBindings(Container& container) {
    container.Bind<GameStateModel>().ToSelf().AsSingle();
    container.Bind<GameTableModel>().ToSelf().AsSingle();
    container.Bind<HintModel>().ToSelf().AsSingle();
    container.Bind<IInputDispatcher>().To<InputDispatcher>().AsSingle();
    container.Bind<IColorModel>().To<ColorModel>().AsSingle();
    container.Bind<GamePlayerActionsDispatcher>().ToSelf().AsSingle();
    container.Bind<AnimatedEntryCommand>().ToSelf().AsSingle();
    container.Bind<AnimatedExitCommand>().ToSelf().AsSingle();
    container.Bind<IGridDividerService>().To<GridDividerService>().AsSingle();
    container.Bind<TablePresenter>().ToSelf().AsTransient();
    container.Bind<IGridPresenter>().To<GridPresenter>().AsTransient();
    container.Bind<IPolyominoBuilder>().To<PolyominoBuilder>().AsTransient();
}

}  // namespace quillon
