#pragma once

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Feature/Carousel/LobbyCarouselView.h"

namespace quillon {

class Button;
class IL12;
class LobbyLevelsModel;

/// The carousel with its arrows. It fills the carousel, and fetches the cards' pictures.
class CarouselContainer final : public BaseView {
public:
    struct Parts {
        Handle<CanvasGroup> scrollContainerCanvasGroup;
        Handle<LobbyCarouselView> carousel;
        Seconds paginationDuration{};
        Ease paginationEase = Ease::Linear;
        Handle<Button> backButton;
        Handle<Button> nextButton;
        /// Shown in place of an empty list.
        Handle<Node> emptyNotice;
    };

    explicit CarouselContainer(Parts parts) : parts_(std::move(parts)) {}
    void Inject(std::shared_ptr<IL12> l12) { l12_ = std::move(l12); }

    Event<> OnItemsSpawned;
    Event<> OnCarouselBuilt;
    /// By an arrow or by a drag. A build may cut the move short, and then only `OnCarouselBuilt` follows.
    Event<> OnCarouselStartedMove;
    Event<> OnCarouselMoved;

    /// Builds the carousel if it is not showing yet, or if `isUpdateScrollItems`.
    void Show(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzles puzzles, bool isUpdateScrollItems);
    void Hide();
    void SwitchButtonsInteractable(bool interactable) const;

    LobbyCarouselView& Carousel() const { return *parts_.carousel; }
    /// Empty unless a card shows that puzzle now.
    Handle<CarouselPuzzleItemView> GetCarouselPuzzleItemView(std::string_view puzzleId) const;
    /// Null beyond the list.
    LobbyPuzzlePtr GetPuzzleData(int index) const;

private:
    void Awake() override;
    void OnCardCreated(const Handle<CarouselPuzzleItemView>& card);
    void AdjustButtonsVisibility(int currentIndex) const;
    void ScrollToBefore();
    void ScrollToNext();

    Parts parts_;
    std::shared_ptr<IL12> l12_;
    std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel_;
    bool isInitialized_ = false;
    Subscriptions subscriptions_;
};

/// The cards stand in the middle of `root` and run on to the sides of the window; the dots hang below them.
Handle<CarouselContainer> BuildCarouselContainer(Node& root);

}  // namespace quillon
