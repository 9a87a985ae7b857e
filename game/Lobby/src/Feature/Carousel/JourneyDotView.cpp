/*
 * Paints a dot from its active, new and limited flags; a change of badge repaints through
 * `SetActive` with the current state.
 */
#include "game/Lobby/src/Feature/Carousel/JourneyDotView.h"

#include "engine/scene/Node.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace quillon {

void JourneyDotView::SetActive(bool active) {
    isActive_ = active;
    parts_.canvasGroup->SetAlpha(active ? 1 : parts_.inactiveAlpha);
    parts_.wideEdge->SetActive(active);

    const Color newOrPlain = isNew_ ? parts_.newColor : Color::White;
    const Color badge = isLimited_ ? parts_.limitedColor : newOrPlain;
    parts_.mainImage->SetColor(active ? badge : Color::White);
    // An active dot wears the badge colour on its main disc, so the separate badge shows only on
    // an inactive dot that is new or limited.
    parts_.inactiveStateImage->GetNode().SetActive(!active && (isNew_ || isLimited_));
    parts_.inactiveStateImage->SetColor(badge);
}

void JourneyDotView::AdjustBadge(bool isNew, bool isLimited) {
    isNew_ = isNew;
    isLimited_ = isLimited;
    SetActive(isActive_);
}

}  // namespace quillon
