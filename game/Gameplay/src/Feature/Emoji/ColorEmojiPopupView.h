#pragma once

#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/PopupBackgroundClosable.h"

namespace quillon {

/// A word of praise that plays by itself. A tap hurries it along; nothing closes it early.
class ColorEmojiPopupView final : public PopupBackgroundClosable {
public:
    static constexpr auto Key = "Popups/ColorEmojiPopup";
    static constexpr auto AnimSpeed = "animSpeed";
    static constexpr float AnimationSpeedMultiplier = 5;

    struct Parts {
        Handle<Button> background;
        /// Switched off until there is something to show.
        Handle<Animator> animator;
        Handle<Image> image;
        std::vector<Handle<Text>> texts;
    };

    explicit ColorEmojiPopupView(Parts parts) : PopupBackgroundClosable(parts.background), parts_(std::move(parts)) {}

    Event<> OnAnimationCompleted;

    void Initialize(const Sprite& sprite, const std::string& text);

private:
    void CloseByDeviceButton() override {}
    void Subscribe() override;
    void Close() override { parts_.animator->SetEnabled(false); }
    void AnimationSpeedUp();
    Task<> PlayAnimation();

    Parts parts_;
};

Handle<ColorEmojiPopupView> BuildColorEmojiPopup(Node& root);

}  // namespace quillon
