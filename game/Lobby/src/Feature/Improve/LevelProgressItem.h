#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "game/Lobby/src/Feature/Improve/ProgressItemViewConfig.h"

namespace quillon {

class ProgressItemRewardView;
class Shape;

/// One level's segment of the level strip.
class LevelProgressItem final : public Component {
public:
    static constexpr auto Key = "LevelProgressItem";

    enum class ItemPosition : std::uint8_t { Left = 0, Center = 1, Right = 2, Single = 3 };

    struct Parts {
        Handle<Shape> unfilledImage;
        /// Over the unfilled one.
        Handle<Shape> filledImage;
        ProgressItemViewConfig config;
        Handle<ProgressItemRewardView> receivedTick;
        /// On the segment's middle, and on its outer end for the last segment, which the strip's end would crop.
        Handle<ProgressItemRewardView> unreceivedTickCenter;
        Handle<ProgressItemRewardView> unreceivedTickSide;
    };

    explicit LevelProgressItem(Parts parts) : parts_(std::move(parts)) {}

    /// Takes the looks of its place, and hides every badge.
    void Setup(ItemPosition position, int index);
    /// A filled segment shows its reward as received; an unfilled one shows the amount still to come.
    void SetReward(std::optional<int> amount, bool filled);
    /// Swaps the amount for the tick.
    void AnimateItemRewarded() const;

    ItemPosition Position() const { return itemPosition_; }
    int Index() const { return index_; }
    bool IsFilled() const;
    std::optional<int> RewardAmount;

    const ProgressItemRewardView& ReceivedTick() const { return *parts_.receivedTick; }
    /// The one that a segment in this place would show.
    const ProgressItemRewardView& UnreceivedTick() const;

private:
    ProgressItemRewardView& UnreceivedFor(ItemPosition position) const;

    Parts parts_;
    ItemPosition itemPosition_ = ItemPosition::Single;
    int index_ = 0;
};

}  // namespace quillon
