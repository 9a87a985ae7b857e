/*
 * Gathers the outlines under one node, filed by colour and header, and fades them in place after
 * place. InsertOutlineFamily has to register a colour's outlines before FadeInHintsAsync is asked
 * for that colour. The fades overlap, and the token acts between places: cancelling stops further
 * ones from starting, while tweens already begun are not given it.
 */
#include "game/Gameplay/src/Feature/Hints/HintOutlineHolderView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Helpers/src/Infrastructure/TagLogger.h"

namespace quillon {

using std::chrono::milliseconds;

// The last sibling is drawn on top, which keeps the outlines above the nodes beside this one.
void HintOutlineHolderView::Awake() {
    GetNode().SetAsLastSibling();
}

void HintOutlineHolderView::InsertOutlineFamily(int colorIndex, HeaderGridCellOutlines headerCellOutlines) {
    // Done before the move below, which empties the family's list.
    for (const auto& outline : headerCellOutlines.familyOutlines) outline->SetParent(GetNode());
    outlines_[colorIndex].push_back(std::move(headerCellOutlines));
}

Task<> HintOutlineHolderView::FadeInHintsAsync(int colorIndex, GridCells headerCells, CancellationToken token) {
    parts_.canvas->SetEnabled(true);
    const Seconds start = FrameLoop::Current().Now(TimeMode::Unscaled);

    // Holds copies rather than references into outlines_, because the loop below awaits and more
    // families may be inserted meanwhile.
    std::vector<HeaderGridCellOutlines> places;
    for (const auto& header : headerCells) {
        // The colour must have an entry here. A header without a registered outline is merely
        // skipped.
        const auto& known = outlines_.at(colorIndex);
        const auto found = std::ranges::find(known, header, &HeaderGridCellOutlines::headerGridCell);
        if (found != known.end()) places.push_back(*found);
    }

    for (const HeaderGridCellOutlines& place : places) {
        // Each fade lasts two shares and the next place starts after one, so neighbours overlap by
        // half. Given a total of 1000 ms and 5 places, a share is 200 ms, a fade 400 ms, and the
        // starts lie 200 ms apart. The limits can stretch or shorten the total. Inside the loop
        // the number of places cannot be 0, so the division holds.
        const int share = parts_.totalAnimationDurationInMilliseconds / static_cast<int>(places.size());
        const milliseconds single(std::clamp(share * 2, parts_.minSingleAnimationDurationInMilliseconds,
                                             parts_.maxSingleAnimationDurationInMilliseconds));
        for (const auto& outline : place.familyOutlines) FadeInSingleHint(outline, single);
        // After the last place this waits for half its fade, so the task ends before that outline
        // is fully opaque.
        co_await Delay(single / 2, token);
    }

    const auto elapsed = std::chrono::duration_cast<milliseconds>(FrameLoop::Current().Now(TimeMode::Unscaled) - start);
    TagLogger::Log(LogTag::GridPotentialPlaceFinder, fmt::format("Hint outline fade in time: {} ms", elapsed.count()));
}

Task<> HintOutlineHolderView::FadeOutAsync() {
    // Fades the group as a whole and leaves the outlines' own colours as they are.
    parts_.canvas->SetEnabled(true);
    return tween::Fade(*parts_.canvasGroup, 0, milliseconds(parts_.fadeOutAnimationDurationInMilliseconds));
}

void HintOutlineHolderView::FadeInSingleHint(const Handle<IOutline>& outline, milliseconds duration) {
    outline->ChangeColor(outline->CurrentColor().WithAlpha(0));
    // The handle is captured by value because the tween runs on after this method has returned.
    tween::Value(0, 1, duration, [outline](float alpha) {
        // An outline that has been shown outright meanwhile stays so.
        if (alpha > outline->CurrentColor().a) outline->ChangeColor(outline->CurrentColor().WithAlpha(alpha));
    }).SetOwner(*this);
}

}  // namespace quillon
