#pragma once

#include "game/AudioModule/src/Infrastructure/IAudioManager.h"
#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"

namespace quillon {

/// Declares the level won when its last colour is complete, and celebrates. Serves one level.
class GameFinishListenerService : public TaskOwner {
public:
    GameFinishListenerService(std::shared_ptr<GameStateModel> gameStateModel,
                              std::shared_ptr<IInputDispatcher> inputDispatcher,
                              std::shared_ptr<IAudioManager> audioManager, std::shared_ptr<IColorModel> colorModel)
        : gameStateModel_(std::move(gameStateModel)),
          inputDispatcher_(std::move(inputDispatcher)),
          audioManager_(std::move(audioManager)),
          colorModel_(std::move(colorModel)) {}

    /// The state is `Win` already.
    Event<> OnGameFinishSequenceStarted;
    /// The celebration is over.
    Event<> OnGameFinished;

    void Initialize(Handle<BaseGameplayView> view);
    /// Wins a level that is being played, whatever its board holds.
    Task<> FinishGameAsync();
    /// Ends a celebration before its `OnGameFinished`.
    void Clear();

private:
    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<IInputDispatcher> inputDispatcher_;
    std::shared_ptr<IAudioManager> audioManager_;
    std::shared_ptr<IColorModel> colorModel_;
    CancellationSource cancellationTokenSource_;
    Handle<BaseGameplayView> baseView_;
    Subscription watchingColors_;
};

}  // namespace quillon
