/*
 * Adds puzzle badges to the dots of the carousel and finds the card that currently shows a given
 * puzzle.
 */
#include "game/Lobby/src/Feature/Carousel/LobbyCarouselView.h"

#include "engine/core/Log.h"
#include "game/Lobby/src/Feature/Carousel/JourneyDotCarousel.h"

namespace quillon {

void LobbyCarouselView::Setup(LobbyPuzzles dataList) {
    // Has to come first: it stores the list that the badges are read from and replaces the dots.
    ExtendedCarouselView::Setup(std::move(dataList));
    FillProgressView();
}

Handle<CarouselPuzzleItemView> LobbyCarouselView::GetPuzzleByIndex(int index) const {
    // Goes by id, because the cards are recycled and their order says nothing about the index.
    return index >= 0 && index < DataCount() ? GetPuzzleById(GetDatas()[index]->PuzzleLevel->id) : nullptr;
}

Handle<CarouselPuzzleItemView> LobbyCarouselView::GetPuzzleById(std::string_view puzzleId) const {
    for (const auto& card : GetItems()) {
        if (card->PuzzleData() && card->PuzzleData()->PuzzleLevel->id == puzzleId) return card;
    }
    return nullptr;
}

void LobbyCarouselView::FillProgressView() const {
    if (const auto dots = Settings.ProgressView.As<JourneyDotCarousel>()) {
        dots->FillProgressView(GetDatas());
    } else {
        log::Error("Incorrect progress view type");
    }
}

}  // namespace quillon
