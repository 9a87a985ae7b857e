/*
 * Keeps one dot per card, marks the active one and passes taps on with the dot's index. `Setup`
 * rebuilds the whole row, so badges have to be filled in again after it. The active index outlives
 * a rebuild, and an index without a dot is accepted and marks nothing.
 */
#include "game/Lobby/src/Feature/Carousel/JourneyDotCarousel.h"

#include <algorithm>

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayout.h"

namespace quillon {

void JourneyDotCarousel::Setup(int elementCount) {
    if (!GetNode().Get<LinearLayout>()) {
        throw std::logic_error(
            "The dot progress view requires a horizontal or vertical layout group. Make sure that one is attached.");
    }
    taps_.Clear();
    // The list is emptied first, and each old dot is hidden before it is destroyed, so it takes no
    // room beside the new ones.
    for (const auto& dot : std::exchange(progressElementInstances_, {})) {
        dot->GetNode().SetActive(false);
        dot->GetNode().Destroy();
    }
    for (int index = 0; index < elementCount; ++index) {
        const auto& dot = progressElementInstances_.emplace_back(progressElementPrefab_.Instantiate(GetNode()));
        dot->SetActive(false);
        taps_ += dot->GetButton().OnClick.Subscribe([this, index] { OnElementClicked(index); });
    }
    // The new dots all start inactive, so the remembered index is marked again.
    SetActiveIndex(activeIndex_);
    // One card needs no dot.
    GetNode().SetActive(elementCount > 1);
}

void JourneyDotCarousel::SetActiveIndex(int elementIndex) {
    const auto mark = [this](int index, bool active) {
        if (index >= 0 && index < std::ssize(progressElementInstances_))
            progressElementInstances_[index]->SetActive(active);
    };
    mark(std::exchange(activeIndex_, elementIndex), false);
    mark(elementIndex, true);
    ShowDotsAround(elementIndex);
}

void JourneyDotCarousel::FillProgressView(const LobbyPuzzles& puzzles) const {
    // Stops at the shorter of the two lists, so a differing count does no harm.
    for (std::size_t index = 0; index < std::min(puzzles.size(), progressElementInstances_.size()); ++index) {
        progressElementInstances_[index]->AdjustBadge(puzzles[index]->IsNew, puzzles[index]->IsLimited);
    }
}

void JourneyDotCarousel::ShowDotsAround(int index) const {
    constexpr float SmallDot = 0.6F;
    const auto count = static_cast<int>(progressElementInstances_.size());
    // Centres the window on the active dot and pushes it back inside the row. With 20 dots, index
    // 10 shows 5 to 15, both ends small; index 18 shows 9 to 19, where only 9 is small because
    // nothing follows 19. Up to 11 dots all show at full size.
    const int first = std::clamp(index - MostDotsShown / 2, 0, std::max(count - MostDotsShown, 0));
    const int last = first + MostDotsShown - 1;
    for (int at = 0; at < count; ++at) {
        Node& dot = progressElementInstances_[at]->GetNode();
        dot.SetActive(at >= first && at <= last);
        const bool leadsOn = (at == first && at > 0) || (at == last && at < count - 1);
        if (dot.IsActive()) dot.SetScale(leadsOn ? SmallDot : 1);
    }
}

}  // namespace quillon
