/*
 * Runs the tutorial as a small state machine driven by events. Moves of pieces and the use of a
 * hint advance currentStepNum_, and each step sets what may be dragged, what the view plays and
 * what is reported. The usual path is Shape1, SkipOnly, Hint, Shape2 and SkipOnly again; placing
 * the second piece without the hint skips Shape2. Initialize subscribes and starts the first step,
 * and Dispose releases the shared game state and the subscriptions.
 */
#include "game/Gameplay/src/Feature/Tutorial/GameplayTutorialProgressHandlerService.h"

#include "game/Gameplay/src/Feature/Pieces/PolyominoHolderView.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParameterValues.h"

namespace quillon {
namespace {

using AnalyticParameterValues::FirstTutorialStep;
using AnalyticParameterValues::HintTutorialStep;
using AnalyticParameterValues::SecondTutorialStep;

// This many pieces on the grid start the hint step; the second given piece has to be the next one
// after them.
constexpr int PiecesOfFirstColor = 3;

}  // namespace

void GameplayTutorialProgressHandlerService::Initialize(Handle<TutorialBaseGameplayView> view,
                                                        std::shared_ptr<TimeCounter> timeCounter) {
    view_ = std::move(view);
    timeCounter_ = std::move(timeCounter);
    subscriptions_ += gameTableModel_->OnPolyMoved.Subscribe(
        [this](const Handle<IPolyHolder>& poly, PolyominoGamePosition) { OnPolyMoved(poly); });
    subscriptions_ += hintModel_->OnOutlineEnabled.Subscribe([this] { OnHintUsed(); });
    subscriptions_ += inputDispatcher_->OnPolyTaken.Subscribe([this] {
        // There is no hand before the first ShowHand or after Dispose.
        if (handPointerService_) handPointerService_->StopAnimation();
    });
    subscriptions_ += colorModel_->OnAllColorsCompleted.Subscribe([this] { OnAllColorsCompleted(); });

    analyticSender_->SendTutorialStartedEvent();
    // Nothing has been spent yet, so the effort is empty and the mark stays untouched for the
    // first step's completion.
    analyticSender_->SendTutorialStepStartedEvent(FirstTutorialStep, {});
    gameStateModel_->isInTutorial = true;
    gameStateModel_->IsAbleToChangeColor.SetValue(false);
    hintModel_->HintButtonVisibility.SetValue(false);
    StartFirstStep();
}

void GameplayTutorialProgressHandlerService::Dispose() {
    gameStateModel_->allowedPolyToInsert = nullptr;
    handPointerService_.reset();
    hintModel_->SetFreeHintsState(false);
    gameStateModel_->returnPolyToTakenTablePlace = false;
    gameStateModel_->IsAbleToChangeColor.SetValue(true);
    gameStateModel_->isInTutorial = false;
    subscriptions_.Clear();
}

void GameplayTutorialProgressHandlerService::OnPolyMoved(const Handle<IPolyHolder>& poly) {
    // Once the second piece is in, the step is SkipOnly again. Without the flag, taking a piece
    // back so that three remain would start the hint step a second time.
    if (gameStateModel_->State.Value() != GameState::Playing || secondShapeInserted_) return;
    // Counts the whole grid, not the moved piece alone: the first step needs exactly one piece
    // there, and that piece on its given place.
    const int placed = gameTableModel_->GetPoliesCount(PolyominoGamePosition::Grid);
    if (currentStepNum_ == Step::Shape1) {
        if (placed == 1 && LiesOnPlaceOf(Step::Shape1, *poly)) CompleteFirstStep();
    } else if (currentStepNum_ == Step::SkipOnly) {
        if (placed == PiecesOfFirstColor) StartHintStep();
    } else if (placed == PiecesOfFirstColor + 1 && LiesOnPlaceOf(Step::Shape2, *poly)) {
        // Before the hint too, which would lock the one piece that may be taken.
        CompleteSecondStep();
    }
}

void GameplayTutorialProgressHandlerService::StartFirstStep() {
    Enter(Step::Shape1);
    hintModel_->SetFreeHintsState(true);
    Restrict(Step::Shape1);
    ShowHand(Step::Shape1);
}

void GameplayTutorialProgressHandlerService::CompleteFirstStep() {
    PlayFreely();
    analyticSender_->SendTutorialStepCompletedEvent(FirstTutorialStep, TakeDifference());
}

void GameplayTutorialProgressHandlerService::StartHintStep() {
    // The second piece is already the only one allowed while the hint is awaited, so the player
    // can place it without using the hint.
    Restrict(Step::Shape2);
    Enter(Step::Hint);
    hintModel_->HintButtonVisibility.SetValue(true);
    analyticSender_->SendTutorialStepStartedEvent(HintTutorialStep, TakeDifference());
}

void GameplayTutorialProgressHandlerService::OnHintUsed() {
    // Hints used in any other step are neither reported nor allowed to change the step.
    if (currentStepNum_ != Step::Hint) return;
    analyticSender_->SendTutorialStepCompletedEvent(HintTutorialStep, TakeDifference());
    if (hintModel_->IsSingleHintFeatureEnabled()) {
        // Such a hint carries the piece there itself.
        currentStepNum_ = Step::Shape2;
        // Enter is not used, because step and picture differ here: OnPolyMoved has to wait for the
        // second piece while the view plays SkipOnly.
        view_->PlayAnimationStep(Step::SkipOnly);
        return;
    }
    // The completion above has just moved the mark, so this effort covers only what happened
    // between the two calls.
    analyticSender_->SendTutorialStepStartedEvent(SecondTutorialStep, TakeDifference());
    Enter(Step::Shape2);
    ShowHand(Step::Shape2);
}

void GameplayTutorialProgressHandlerService::CompleteSecondStep() {
    analyticSender_->SendTutorialStepCompletedEvent(SecondTutorialStep, TakeDifference());
    secondShapeInserted_ = true;
    PlayFreely();
}

void GameplayTutorialProgressHandlerService::OnAllColorsCompleted() {
    // Sends two efforts: the one since the last mark, and the totals for the level, whose time
    // comes from timeCounter_ and not from the dispatcher.
    analyticSender_->SendTutorialCompletedEvent(
        TakeDifference(), {actionsDispatcher_->TotalPlayerActions(), static_cast<float>(timeCounter_->CurrentTime())});
}

void GameplayTutorialProgressHandlerService::Enter(Step step) {
    currentStepNum_ = step;
    view_->PlayAnimationStep(step);
}

void GameplayTutorialProgressHandlerService::Restrict(Step pieceStep) const {
    // When the level has no such piece this stores null, the same value with which PlayFreely
    // lifts the restriction.
    gameStateModel_->allowedPolyToInsert = view_->AnimationView().GetPolyFromZone(pieceStep);
    gameStateModel_->returnPolyToTakenTablePlace = true;
}

void GameplayTutorialProgressHandlerService::PlayFreely() {
    gameStateModel_->allowedPolyToInsert = nullptr;
    gameStateModel_->returnPolyToTakenTablePlace = false;
    Enter(Step::SkipOnly);
}

void GameplayTutorialProgressHandlerService::ShowHand(Step pieceStep) {
    const TutorialAnimationView& guide = view_->AnimationView();
    // Replaces the hand of an earlier step. The destination is dereferenced, so the guided piece
    // must have one.
    handPointerService_ =
        std::make_unique<MovableHandPointerService>(guide.MovableHand(), guide.GetPolyFromZone(pieceStep),
                                                    *guide.PieceOf(pieceStep).handDestination, guide.HandSortOrder());
    // Detached, so the step goes on while the hand moves; taking a piece stops it.
    handPointerService_->StartHandAnimationAsync(guide.GetNode()).Detach();
}

bool GameplayTutorialProgressHandlerService::LiesOnPlaceOf(Step pieceStep, const IPolyHolder& poly) const {
    // Being near the right cell is not enough: the piece must have snapped, and its header must
    // lie on the given column and row.
    return poly.IsSnapped() &&
           poly.HeaderCellGridPosition() == view_->AnimationView().PieceOf(pieceStep).correctGridPosition;
}

PlayerEffort GameplayTutorialProgressHandlerService::TakeDifference() {
    // Moves the mark to the current totals and returns the distance from the old one. From a mark
    // of 4 actions and 10 of playtime, totals of 9 and 25 give 5 and 15, and the next call counts
    // from 9 and 25.
    const PlayerEffort before =
        std::exchange(lastMark_, {actionsDispatcher_->TotalPlayerActions(), actionsDispatcher_->TotalPlaytime()});
    return {lastMark_.actions - before.actions, lastMark_.playtime - before.playtime};
}

}  // namespace quillon
