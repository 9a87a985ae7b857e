/*
 * Declares the service that steps the player through the tutorial level. The shared models arrive
 * in the constructor, while the view and the time counter arrive in Initialize, which has to run
 * before any step. From then on the private handlers react to events and change the step, and
 * Dispose ends this.
 */
#pragma once

#include "game/GameCommon/src/Infrastructure/HandPointer/MovableHandPointerService.h"
#include "game/Gameplay/src/Feature/Actions/GamePlayerActionsDispatcher.h"
#include "game/Gameplay/src/Feature/Tutorial/TutorialBaseGameplayView.h"
#include "game/Gameplay/src/Infrastructure/Analytics/ITutorialAnalyticSender.h"
#include "game/Gameplay/src/Infrastructure/Board/IInputDispatcher.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"
#include "game/Gameplay/src/Infrastructure/Hints/HintModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameStateModel.h"
#include "game/Gameplay/src/Infrastructure/Model/GameTableModel.h"

namespace quillon {

/// Leads the player through the tutorial level: one given piece, the rest of its colour, a hint, a second given piece,
/// and then the rest of the picture.
class GameplayTutorialProgressHandlerService {
public:
    GameplayTutorialProgressHandlerService(std::shared_ptr<GameStateModel> gameStateModel,
                                           std::shared_ptr<GameTableModel> gameTableModel,
                                           std::shared_ptr<HintModel> hintModel,
                                           std::shared_ptr<IInputDispatcher> inputDispatcher,
                                           std::shared_ptr<ITutorialAnalyticSender> analyticSender,
                                           std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher,
                                           std::shared_ptr<IColorModel> colorModel)
        : gameStateModel_(std::move(gameStateModel)),
          gameTableModel_(std::move(gameTableModel)),
          hintModel_(std::move(hintModel)),
          inputDispatcher_(std::move(inputDispatcher)),
          analyticSender_(std::move(analyticSender)),
          actionsDispatcher_(std::move(actionsDispatcher)),
          colorModel_(std::move(colorModel)) {}

    /// Once the level is in play.
    void Initialize(Handle<TutorialBaseGameplayView> view, std::shared_ptr<TimeCounter> timeCounter);
    /// Lifts every restriction.
    void Dispose();

private:
    using Step = TutorialAnimationView::Step;

    // Picks the next step from the current one and the number of pieces on the grid. It ignores
    // moves made while the game is not in the Playing state.
    void OnPolyMoved(const Handle<IPolyHolder>& poly);
    // Acts only while the hint step is on; a single hint and an outline hint then lead on
    // differently.
    void OnHintUsed();
    void OnAllColorsCompleted();
    void StartFirstStep();
    void CompleteFirstStep();
    // Locks the dragging to the second piece before it shows the hint button.
    void StartHintStep();
    void CompleteSecondStep();

    // Keeps the step and the view's animation together. Setting currentStepNum_ directly leaves
    // the old animation playing.
    void Enter(Step step);
    /// Only the piece of that step can be dragged, and it goes back unless it snaps.
    void Restrict(Step pieceStep) const;
    // Lifts what Restrict has set and enters SkipOnly, both after the first piece and after the
    // second.
    void PlayFreely();
    // Each call makes a new pointer service, which takes the place of the last one.
    void ShowHand(Step pieceStep);
    bool LiesOnPlaceOf(Step pieceStep, const IPolyHolder& poly) const;
    /// Since the last call.
    PlayerEffort TakeDifference();

    std::shared_ptr<GameStateModel> gameStateModel_;
    std::shared_ptr<GameTableModel> gameTableModel_;
    std::shared_ptr<HintModel> hintModel_;
    std::shared_ptr<IInputDispatcher> inputDispatcher_;
    std::shared_ptr<ITutorialAnalyticSender> analyticSender_;
    std::shared_ptr<GamePlayerActionsDispatcher> actionsDispatcher_;
    std::shared_ptr<IColorModel> colorModel_;
    // Empty until Initialize, and used by every change of step.
    Handle<TutorialBaseGameplayView> view_;
    // Null until the first ShowHand and again after Dispose.
    std::unique_ptr<MovableHandPointerService> handPointerService_;
    // Decides how OnPolyMoved reads the count of placed pieces.
    Step currentStepNum_ = Step::None;
    std::shared_ptr<TimeCounter> timeCounter_;
    // Tells the second SkipOnly from the first; it is not set back, not even by Dispose.
    bool secondShapeInserted_ = false;
    // The totals at the last TakeDifference, from which the next one counts.
    PlayerEffort lastMark_;
    // The handlers capture a bare this, so they must not outlive the service; Dispose clears them.
    Subscriptions subscriptions_;
};

}  // namespace quillon
