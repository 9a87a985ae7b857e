#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/recycling/CarouselProgressView.h"
#include "game/Lobby/src/Feature/Carousel/JourneyDotView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"

namespace quillon {

/// A dot for each card. Of a long row only those around the active one show, and a small dot at an end says that
/// there are more.
class JourneyDotCarousel final : public CarouselProgressView {
public:
    static constexpr int MostDotsShown = 11;

    explicit JourneyDotCarousel(Template<JourneyDotView> progressElementPrefab)
        : progressElementPrefab_(std::move(progressElementPrefab)) {}

    /// Throws unless its node has a row or a column layout.
    void Setup(int elementCount) override;
    void SetActiveIndex(int elementIndex) override;
    /// Takes a puzzle for each dot.
    void FillProgressView(const LobbyPuzzles& puzzles) const;
    void OnElementClicked(int index) const { ElementClicked.Raise(index); }

private:
    void ShowDotsAround(int index) const;

    Template<JourneyDotView> progressElementPrefab_;
    std::vector<Handle<JourneyDotView>> progressElementInstances_;
    int activeIndex_ = -1;
    Subscriptions taps_;
};

}  // namespace quillon
