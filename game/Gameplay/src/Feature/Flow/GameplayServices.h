/*
 * Gathers the objects a level runs on into one struct, so that a presenter takes them as a single
 * constructor argument. Copying the struct copies the pointers, and all copies work on the same
 * objects.
 */
#pragma once

#include <memory>

namespace quillon {

// Declarations are enough here because a shared_ptr may hold an incomplete type. A source file
// that calls through a member includes that type's own header.
class BottomPanelPresenter;
class CompletedColorHighlighter;
class GameFinishListenerService;
class GamePlayerActionsDispatcher;
struct GameSettings;
struct GameStateModel;
class GameTableModel;
class HintModel;
class IApplication;
class IAudioManager;
class IColorModel;
class IGameplayAnimationStarter;
class IGridDividerService;
class IGridPresenter;
class IInputDispatcher;
class IUserProfile;
class LevelCollection;
class TablePresenter;

/// What either puzzle screen runs its level with.
struct GameplayServices {
    // ResolveGameplayServices fills the members by designated initialisers, which must follow the
    // order of declaration. A member moved here has to move there too, and one left out there is a
    // null pointer.
    std::shared_ptr<GameStateModel> gameStateModel;
    std::shared_ptr<GameFinishListenerService> gameFinishListenerService;
    std::shared_ptr<TablePresenter> tablePresenter;
    std::shared_ptr<IColorModel> colorModel;
    std::shared_ptr<LevelCollection> levelCollection;
    std::shared_ptr<IGridPresenter> gridPresenter;
    std::shared_ptr<IInputDispatcher> inputDispatcher;
    std::shared_ptr<HintModel> hintModel;
    std::shared_ptr<IUserProfile> userProfile;
    std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher;
    std::shared_ptr<CompletedColorHighlighter> completedColorHighlighter;
    std::shared_ptr<IGameplayAnimationStarter> animationStarter;
    std::shared_ptr<IAudioManager> audioManager;
    std::shared_ptr<GameTableModel> gameTableModel;
    std::shared_ptr<BottomPanelPresenter> bottomPanelPresenter;
    std::shared_ptr<GameSettings> gameSettings;
    std::shared_ptr<IGridDividerService> gridDividerService;
    std::shared_ptr<IApplication> application;
};

}  // namespace quillon
