#pragma once

#include <utility>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Shape.h"
#include "game/Theme/Buttons.h"

namespace quillon::theme {

/// Shows a button's state. The face stands on a darker base, and sinks onto it.
class ButtonLook final : public Component {
public:
    /// How far the face stands above the base.
    static constexpr float Rise = 10;

    struct Parts {
        ButtonKind kind{};
        Handle<Button> button;
        Handle<Shape> base;
        Handle<Shape> face;
        /// The label and the icon.
        std::vector<Handle<Graphic>> marks;
    };

    explicit ButtonLook(Parts parts) : parts_(std::move(parts)) {}

private:
    void OnEnable() override;
    void OnDisable() override { watching_ = {}; }
    void Paint() const;
    /// The face's anchored height in the button's present state.
    float FaceY() const;
    void Follow();

    Parts parts_;
    Tween rising_;
    Subscription watching_;
};

}  // namespace quillon::theme
