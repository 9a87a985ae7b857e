#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedPopupView.h"

namespace quillon {

class Button;
class Slider;
class Text;

/// A house ad over the whole screen. While it is up it holds the pointer and the back key, so the game beneath it
/// hears neither.
class AdCardView final : public AnimatedPopupView {
public:
    struct Parts {
        Handle<Animator> animator;
        Handle<Button> close;
        /// Closes the card too, from under its content. Optional.
        Handle<Button> proceed;
        /// A video's; empty on the other cards.
        Handle<Text> countdown;
        Handle<Slider> progress;
    };

    explicit AdCardView(const Parts& parts) : AnimatedPopupView(parts.animator), parts_(parts) {}

    /// Ends when the player closes the card, by its button or the back key.
    Task<> Dismissed() const { return dismissed_.GetTask(); }
    /// Counts down on the card, and ends when `length` has passed.
    Task<> PlayAsync(Seconds length);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Parts parts_;
    CompletionSource<> dismissed_;
    InputHold hold_;
    Subscriptions clicks_;
};

}  // namespace quillon
