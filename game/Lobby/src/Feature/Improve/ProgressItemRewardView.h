#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace quillon {

class CanvasGroup;
class Text;
struct ProgressItemViewConfig;

/// A reward badge on a segment of the level strip: a tick once received, an amount before.
class ProgressItemRewardView final : public Component {
public:
    struct Parts {
        Handle<Node> rect;
        Handle<CanvasGroup> canvasGroup;
        /// Empty on a tick.
        Handle<Text> amountText;
    };

    explicit ProgressItemRewardView(Parts parts) : parts_(std::move(parts)) {}

    /// At once, stopping what runs.
    void SetShown(bool shown);
    bool IsShown() const;
    void SetAmount(int amount) const;

    /// From nothing, with a punch of its scale.
    Tween PunchIn(const ProgressItemViewConfig& config);
    /// Shrinks and fades away.
    Tween ShrinkOut(const ProgressItemViewConfig& config);

private:
    void OnDestroy() override { sequence_.Kill(); }

    Parts parts_;
    Tween sequence_;
};

}  // namespace quillon
