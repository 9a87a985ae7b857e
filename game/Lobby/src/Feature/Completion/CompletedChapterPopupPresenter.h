#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "game/Lobby/src/Feature/Completion/CompletedChapterPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"

namespace quillon {

class CarouselContainer;
class EventCaller;
class GlobalLobbyTutorialModel;

/// Takes under "Parameters" a list of `RouteValue`s: the lobby's `Handle<CarouselContainer>`, a
/// `std::shared_ptr<EventCaller>` that is called once the intro is over, and the `LobbyPuzzles` that the chapter
/// opened. Closes at once without the first two. In the tutorial, the hand points at its continue button.
class CompletedChapterPopupPresenter final : public PopupPresenter<CompletedChapterPopupView> {
public:
    /// Of the hand that points at the continue button.
    static constexpr int ContinueHandSortOrder = 1001;

    CompletedChapterPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                   std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel,
                                   std::shared_ptr<LobbyCheatModel> lobbyCheatModel,
                                   std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel,
                                   std::shared_ptr<IAudioManager> audioManager)
        : PopupPresenter(std::move(popupsViewsSpawner)),
          lobbyLevelsModel_(std::move(lobbyLevelsModel)),
          lobbyCheatModel_(std::move(lobbyCheatModel)),
          globalLobbyTutorialModel_(std::move(globalLobbyTutorialModel)),
          audioManager_(std::move(audioManager)) {}

private:
    std::string PopupViewPrefabKey() const override { return CompletedChapterPopupView::Key; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;
    Task<> OnClose() override;

    void SubscribeEvents();
    void UnsubscribeEvents();
    Task<> Initialize(LobbyPuzzles puzzles, std::shared_ptr<EventCaller> eventCaller);
    void OnAnimationCompleted();
    void CloseWithResult() { Close(); }

    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    std::shared_ptr<LobbyCheatModel> lobbyCheatModel_;
    std::shared_ptr<GlobalLobbyTutorialModel> globalLobbyTutorialModel_;
    std::shared_ptr<IAudioManager> audioManager_;
    Handle<CarouselContainer> carouselContainer_;
    CancellationSource lifetime_;
    Subscription closed_;
};

}  // namespace quillon
