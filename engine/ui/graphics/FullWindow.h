#pragma once

#include "engine/core/Subscription.h"
#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// Keeps its node as large as the window, and lets its subtree be seen and hit in the margins beside the canvas: for
/// a backdrop, a dimmer or a curtain. The node is anchored to the middle of its parent, and may be moved from there.
class FullWindow final : public DrawModifier {
public:
    void Modify(DrawScope& scope) const override;

private:
    void OnEnable() override;
    void OnDisable() override { resizing_ = {}; }
    void Fit() const;

    Subscription resizing_;
};

}  // namespace quillon
