#pragma once

#include "game/Lobby/src/Feature/Cards/CarouselPuzzleItemView.h"
#include "game/Lobby/src/Feature/Carousel/ExtendedCarouselView.h"

namespace quillon {

/// The carousel of puzzles, whose dots carry their badges.
class LobbyCarouselView final : public ExtendedCarouselView<LobbyPuzzlePtr, CarouselPuzzleItemView> {
public:
    /// Of every fade that shows or hides a selection.
    static constexpr Seconds SelectTimeInSec = 0.2s;

    using ExtendedCarouselView::ExtendedCarouselView;

    void Setup(LobbyPuzzles dataList) override;

    /// Both are empty unless a card shows that puzzle now.
    Handle<CarouselPuzzleItemView> GetPuzzleByIndex(int index) const;
    Handle<CarouselPuzzleItemView> GetPuzzleById(std::string_view puzzleId) const;

private:
    void FillProgressView() const;
};

}  // namespace quillon
