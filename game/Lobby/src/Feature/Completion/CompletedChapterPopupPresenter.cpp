/*
 * Runs the popup for a completed chapter: unpacks its parameters, starts the view, and calls the
 * given event caller once the view has finished initialising. Alongside this it moves the lobby
 * tutorial on: it blocks the popup during one step, points at the continue button when the
 * animation ends, and advances the step again on closing. A lifetime token ends with the popup and
 * limits what the tutorial started for it.
 */
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupPresenter.h"

#include "game/GameCommon/src/Infrastructure/Extensions/EventCaller.h"
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

namespace {

// A missing element and one of another type both give an empty `T`, so the caller has to check
// what it needs.
template <class T>
T ElementAt(const std::vector<RouteValue>& parameters, std::size_t index) {
    if (index >= parameters.size()) return {};
    const T* value = parameters[index].TryGet<T>();
    return value ? *value : T{};
}

}  // namespace

void CompletedChapterPopupPresenter::AfterSpawn() {
    const auto parameters = GetRouteParameter<std::vector<RouteValue>>(NavigationParams::Parameters);
    // The sender has to keep this order: container, event caller, puzzles.
    carouselContainer_ = ElementAt<Handle<CarouselContainer>>(parameters, 0);
    auto eventCaller = ElementAt<std::shared_ptr<EventCaller>>(parameters, 1);
    auto puzzles = ElementAt<LobbyPuzzles>(parameters, 2);
    // Missing puzzles do not close the popup; it then runs with an empty list and a count of "0".
    if (!eventCaller || !carouselContainer_) return Close();

    SubscribeEvents();
    // Nobody waits for this task. The puzzles and the caller are moved into its parameters, so
    // they live as long as it does.
    Initialize(std::move(puzzles), std::move(eventCaller)).Detach();
}

void CompletedChapterPopupPresenter::SubscribeEvents() {
    closed_ = PopupView()->OnClose.Subscribe(this, &CompletedChapterPopupPresenter::CloseWithResult);
    PopupView()->AddAnimationCompletedListener([this] { OnAnimationCompleted(); });
}

void CompletedChapterPopupPresenter::UnsubscribeEvents() {
    closed_.Reset();
}

Task<> CompletedChapterPopupPresenter::Initialize(LobbyPuzzles puzzles, std::shared_ptr<EventCaller> eventCaller) {
    if (globalLobbyTutorialModel_->CurrentStep() == LobbyTutorialStep::ImproveContinue)
        PopupView()->Blocker().SetActive(true);
    // Taken before the list is moved from: the order in which call arguments are evaluated is not
    // fixed.
    const auto count = std::to_string(puzzles.size());
    co_await PopupView()->Initialize(lobbyLevelsModel_, std::move(puzzles), count, lobbyCheatModel_, audioManager_);
    eventCaller->CallEvent();
}

void CompletedChapterPopupPresenter::OnAnimationCompleted() {
    const LobbyTutorialStep step = globalLobbyTutorialModel_->CurrentStep();
    // In any other step the tutorial and the blocker are left as they are.
    if (step != LobbyTutorialStep::PuzzleImproved && step != LobbyTutorialStep::ChapterContinue) return;
    PopupView()->Blocker().SetActive(false);
    // `OnClose` cancels this token, so the hint does not outlast the popup.
    globalLobbyTutorialModel_->UpdateStepAndSendEvent(LobbyTutorialStep::ChapterContinue,
                                                      PopupView()->ContinueButtonRect(), ContinueHandSortOrder, {},
                                                      lifetime_.Token());
}

Task<> CompletedChapterPopupPresenter::BeforeClose() {
    // Only a tutorial that is waiting for this popup moves on; closing it at any other step
    // changes nothing.
    if (globalLobbyTutorialModel_->CurrentStep() == LobbyTutorialStep::ChapterContinue)
        globalLobbyTutorialModel_->UpdateStep(LobbyTutorialStep::HardText);
    UnsubscribeEvents();
    return {};
}

Task<> CompletedChapterPopupPresenter::OnClose() {
    lifetime_.Cancel();
    return PopupPresenter::OnClose();
}

}  // namespace quillon
