/*
 * Declares a dot that remembers its state, so its badge and its active mark can be set in either
 * order.
 */
#pragma once

#include "engine/core/geometry/Color.h"
#include "engine/scene/Component.h"

namespace quillon {

class Button;
class CanvasGroup;
class Graphic;

/// One dot under the carousel.
class JourneyDotView final : public Component {
public:
    struct Parts {
        Handle<CanvasGroup> canvasGroup;
        Handle<Button> button;
        // Shown only while the dot is active.
        Handle<Node> wideEdge;
        Handle<Graphic> mainImage;
        // Shown only while the dot is inactive and has a badge.
        Handle<Graphic> inactiveStateImage;
        Color newColor;
        Color limitedColor;
        // Alpha of the whole dot while inactive; an active one has 1.
        float inactiveAlpha = 1;
    };

    explicit JourneyDotView(Parts parts) : parts_(std::move(parts)) {}

    Button& GetButton() const { return *parts_.button; }
    void SetActive(bool active);
    /// Limited wins over new.
    void AdjustBadge(bool isNew, bool isLimited);

private:
    Parts parts_;
    bool isNew_ = false;
    bool isLimited_ = false;
    bool isActive_ = false;
};

}  // namespace quillon
