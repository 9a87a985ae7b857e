#pragma once

#include <string>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace quillon {

/// Where a reward stands in its slot, and what it looks like: where its flight begins.
struct RewardInfo {
    Handle<Node> Rect;
    Sprite Sprite;
};

/// One reward shown in a day slot, with a value of type `T`.
template <class T>
class BaseDayRewardView : public Component {
public:
    BaseDayRewardView(Handle<Node> rect, Handle<Image> image) : rect_(std::move(rect)), image_(std::move(image)) {}

    const Handle<Node>& Rect() const { return rect_; }
    quillon::Sprite Sprite() const { return image_->GetSprite(); }
    virtual void Setup(const quillon::Sprite& sprite, const T& /*value*/) { image_->SetSprite(sprite); }
    void Disable() const { GetNode().SetActive(false); }

private:
    Handle<Node> rect_;
    Handle<Image> image_;
};

/// An amount of hints or of puzzles.
class DayRewardView final : public BaseDayRewardView<int> {
public:
    struct Parts {
        Handle<Node> rect;
        Handle<Image> image;
        Handle<Text> amountText;
    };

    explicit DayRewardView(Parts parts)
        : BaseDayRewardView(std::move(parts.rect), std::move(parts.image)), amountText_(std::move(parts.amountText)) {}

    void Setup(const quillon::Sprite& sprite, const int& amount) override {
        BaseDayRewardView::Setup(sprite, amount);
        amountText_->SetText(std::to_string(amount));
    }

private:
    Handle<Text> amountText_;
};

/// The limited picture of the last day, by its name.
class LimitedDayRewardView final : public BaseDayRewardView<std::string> {
public:
    struct Parts {
        Handle<Node> rect;
        Handle<Image> image;
        /// For a week of three days, whose last slot has more room.
        Vec2 bigScale{1.2F};
    };

    explicit LimitedDayRewardView(Parts parts)
        : BaseDayRewardView(std::move(parts.rect), std::move(parts.image)), bigScale_(parts.bigScale) {}

    Vec2 BigScale() const { return bigScale_; }

    void Setup(const quillon::Sprite& sprite, const std::string& name) override {
        GetNode().SetActive(true);
        BaseDayRewardView::Setup(sprite, name);
    }

private:
    Vec2 bigScale_;
};

}  // namespace quillon
