/*
 * Fades the selected pieces of the tray in and out. PrepareToEntryAnimation remembers the pieces
 * it readies in entering_, and EntryAsync takes that same list, so a selection that changes in
 * between does not change which pieces enter. EntryAsync and ExitAsync add their tweens to the
 * shared sequences_ and then wait in WaitForSequencesAsync, which empties it.
 */
#include <algorithm>

#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Gameplay/src/Feature/Tray/TablePresenter.h"
#include "game/Gameplay/src/Infrastructure/Animation/FadeAnimatorService.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"

namespace quillon {
namespace {

constexpr int FramesBetweenChecks = 5;

IAnimatedView& Animated(const Handle<IPolyHolder>& poly) {
    return *poly.As<IAnimatedView>();
}

}  // namespace

void TablePresenter::SetAlphaForPoliesByIndex(int originColorIndex) const {
    for (const auto& poly : PoliesOf(originColorIndex, PolyominoGamePosition::Table)) {
        Animated(poly).AnimatedCanvasGroup().SetAlpha(0);
    }
}

void TablePresenter::PrepareToEntryAnimation() {
    entering_ = SelectedInTray();
    for (const auto& poly : entering_) {
        FadeAnimatorService::PrepareToEntryAnimation(Animated(poly));
        poly->ShowHide(true);
    }
}

Task<> TablePresenter::EntryAsync(AnimatedEntryConfig config, CancellationToken token) {
    // The exchange leaves entering_ empty, so an entry that was not prepared falls back to the
    // pieces selected now.
    const Polies polies = entering_.empty() ? SelectedInTray() : std::exchange(entering_, {});
    for (const auto& poly : polies) {
        sequences_.push_back(
            FadeAnimatorService::AnimateEntry(Animated(poly), config.polyEntryDuration, config.polyEase));
        co_await Delay(config.polySequenceDelay, token);
    }
    co_await WaitForSequencesAsync(token);
}

Task<> TablePresenter::ExitAsync(AnimatedEntryConfig config, CancellationToken token) {
    for (const auto& poly : SelectedInTray()) {
        sequences_.push_back(FadeAnimatorService::AnimateExit(Animated(poly), config.exitDuration, config.exitEase,
                                                              config.exitFade, config.exitScale));
    }
    co_await WaitForSequencesAsync(token);
}

Task<> TablePresenter::WaitForSequencesAsync(CancellationToken token) {
    // With no tweens this ends at once. Otherwise it looks again only after FramesBetweenChecks
    // frames, so the wait can outlast the last tween by a few frames.
    while (std::ranges::any_of(sequences_, &Tween::IsPlaying)) {
        for (int frame = 0; frame < FramesBetweenChecks; ++frame) co_await NextFrame(token);
    }
    sequences_.clear();
}

}  // namespace quillon
