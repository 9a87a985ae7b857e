/*
 * Shows one level's segment as two stacked shapes and up to one visible reward badge. Setup comes
 * first: it stores the place of the segment, picks the matching pair of looks and clears the
 * badges. SetReward then relies on that place to choose between the centre and the side badge, and
 * AnimateItemRewarded later plays the change from that badge to the tick.
 */
#include "game/Lobby/src/Feature/Improve/LevelProgressItem.h"

#include "engine/ui/graphics/Shape.h"
#include "game/Lobby/src/Feature/Improve/ProgressItemRewardView.h"

namespace quillon {

namespace {

using enum LevelProgressItem::ItemPosition;
using Look = ProgressItemViewConfig::Look;

std::pair<Look, Look> LooksOf(const ProgressItemViewConfig& config, LevelProgressItem::ItemPosition position) {
    switch (position) {
        case Left: return {config.leftUnfilled, config.leftFilled};
        case Center: return {config.centerUnfilled, config.centerFilled};
        case Right: return {config.rightUnfilled, config.rightFilled};
        case Single: break;
    }
    // Single leaves the switch and ends here, so the function also returns a pair for a value
    // outside the enumeration.
    return {config.singleUnfilled, config.singleFilled};
}

void Apply(Shape& shape, const Look& look) {
    shape.SetRadius(look.radius);
    shape.SetColor(look.color);
}

}  // namespace

void LevelProgressItem::Setup(ItemPosition position, int index) {
    itemPosition_ = position;
    index_ = index;
    const auto [unfilled, filled] = LooksOf(parts_.config, position);
    Apply(*parts_.unfilledImage, unfilled);
    Apply(*parts_.filledImage, filled);
    for (const auto& badge : {parts_.receivedTick, parts_.unreceivedTickCenter, parts_.unreceivedTickSide})
        badge->SetShown(false);
}

// An empty amount leaves all three badges hidden, whether or not the segment is filled.
void LevelProgressItem::SetReward(std::optional<int> amount, bool filled) {
    RewardAmount = amount;
    parts_.filledImage->SetEnabled(filled);
    parts_.receivedTick->SetShown(filled && amount);
    for (const auto& badge : {parts_.unreceivedTickCenter, parts_.unreceivedTickSide}) {
        // Compares addresses, so that of the two badges just the one for this place can show; the
        // other is hidden in the same loop, even if an earlier call had shown it.
        const bool shown = !filled && amount && &*badge == &UnreceivedFor(itemPosition_);
        badge->SetShown(shown);
        if (shown) badge->SetAmount(*amount);
    }
}

void LevelProgressItem::AnimateItemRewarded() const {
    parts_.receivedTick->PunchIn(parts_.config);
    UnreceivedFor(itemPosition_).ShrinkOut(parts_.config);
}

bool LevelProgressItem::IsFilled() const {
    // The enabled state of the filled image is the sole record of this; there is no separate flag
    // to keep in step with it.
    return parts_.filledImage->IsEnabled();
}

const ProgressItemRewardView& LevelProgressItem::UnreceivedTick() const {
    return UnreceivedFor(itemPosition_);
}

ProgressItemRewardView& LevelProgressItem::UnreceivedFor(ItemPosition position) const {
    return position == Right ? *parts_.unreceivedTickSide : *parts_.unreceivedTickCenter;
}

}  // namespace quillon
