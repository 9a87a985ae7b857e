/*
 * Joins the carousel of puzzle cards to its arrow buttons, its empty notice and the model that
 * loads the pictures. Drags and arrow presses raise the same pair of events, so a listener need
 * not tell them apart. Show fills the carousel and Hide empties it.
 */
#include "game/Lobby/src/Feature/Carousel/CarouselContainer.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyLevelsModel.h"

namespace quillon {

void CarouselContainer::Awake() {
    subscriptions_ += Carousel().CarouselCellInstantiated.Subscribe(this, &CarouselContainer::OnCardCreated);
    subscriptions_ += Carousel().ActiveCellChanged.Subscribe(this, &CarouselContainer::AdjustButtonsVisibility);
    subscriptions_ += Carousel().DragBegan.Subscribe([this] { OnCarouselStartedMove.Raise(); });
    subscriptions_ += Carousel().DragSettled.Subscribe([this] { OnCarouselMoved.Raise(); });
    subscriptions_ += parts_.backButton->OnClick.Subscribe(this, &CarouselContainer::ScrollToBefore);
    subscriptions_ += parts_.nextButton->OnClick.Subscribe(this, &CarouselContainer::ScrollToNext);
    // No scroll has reported an index yet, so the arrows are set once by hand.
    AdjustButtonsVisibility(0);
}

void CarouselContainer::Show(std::shared_ptr<LobbyLevelsModel> lobbyLevelsModel, LobbyPuzzles puzzles,
                             bool isUpdateScrollItems) {
    // Once shown, further calls do nothing until Hide, unless the caller asks for the items to be
    // updated.
    if (isInitialized_ && !isUpdateScrollItems) return;
    // Stored before Setup, because cards bound there ask this model for their pictures.
    lobbyLevelsModel_ = std::move(lobbyLevelsModel);
    parts_.scrollContainerCanvasGroup->SetAlpha(1);
    // Must be read before Setup, which is given the list by move.
    parts_.emptyNotice->SetActive(puzzles.empty());
    Carousel().Setup(std::move(puzzles));
    AdjustButtonsVisibility(Carousel().ActiveCellIndex());
    OnItemsSpawned.Raise();
    isInitialized_ = true;
    OnCarouselBuilt.Raise();
}

void CarouselContainer::Hide() {
    isInitialized_ = false;
    parts_.scrollContainerCanvasGroup->SetAlpha(0);
    Carousel().Cleanup();
    AdjustButtonsVisibility(0);
}

void CarouselContainer::SwitchButtonsInteractable(bool interactable) const {
    parts_.backButton->SetInteractable(interactable);
    parts_.nextButton->SetInteractable(interactable);
}

Handle<CarouselPuzzleItemView> CarouselContainer::GetCarouselPuzzleItemView(std::string_view puzzleId) const {
    return Carousel().GetPuzzleById(puzzleId);
}

// An index outside the data gives null, so callers can ask for a neighbour past either end.
LobbyPuzzlePtr CarouselContainer::GetPuzzleData(int index) const {
    return index >= 0 && index < Carousel().DataCount() ? Carousel().GetDatas()[index] : nullptr;
}

void CarouselContainer::OnCardCreated(const Handle<CarouselPuzzleItemView>& card) {
    card->SetLocalization(*l12_);
    // Reads the card's puzzle and the model when it is called, not now. One callback therefore
    // serves each later binding of a reused card.
    card->RequestPixelatedImageAwaiter = [this, card] {
        return lobbyLevelsModel_->UpdatePuzzleImage(lobbyLevelsModel_->GetProgressData(card->PuzzleData()), true);
    };
}

// With 3 cards, index 0 shows only next, 1 shows both and 2 shows only back. With one card or
// none, both are hidden.
void CarouselContainer::AdjustButtonsVisibility(int currentIndex) const {
    const int count = Carousel().DataCount();
    parts_.backButton->GetNode().SetActive(count > 0 && currentIndex > 0);
    parts_.nextButton->GetNode().SetActive(currentIndex < count - 1);
}

// The start is raised before the scroll begins, and the end comes from the scroll's own callback.
void CarouselContainer::ScrollToBefore() {
    OnCarouselStartedMove.Raise();
    Carousel().ScrollToBefore(parts_.paginationDuration, parts_.paginationEase, [this] { OnCarouselMoved.Raise(); });
}

void CarouselContainer::ScrollToNext() {
    OnCarouselStartedMove.Raise();
    Carousel().ScrollToAfter(parts_.paginationDuration, parts_.paginationEase, [this] { OnCarouselMoved.Raise(); });
}

}  // namespace quillon
