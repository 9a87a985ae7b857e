/*
 * Declares the button for one colour: its parts, its events and the state behind them. Call Setup
 * to bind a colour, then UpdateState whenever the choice or the fill changes. The button decides
 * nothing about the game; it raises OnColorClicked or OnResetClicked and leaves the change to its
 * listeners.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Shape.h"
#include "engine/ui/text/Text.h"
#include "game/Gameplay/src/Feature/Chooser/Buttons/ColorButtonProgressBar.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"
#include "game/Gameplay/src/Infrastructure/Colors/IColorModel.h"

namespace quillon {

class IAudioManager;

/// One colour of the row. A tap chooses it; once it is chosen, two taps with no move between them reset it.
class ColorButtonView final : public Component, public IAnimatedView {
public:
    // The animator's triggers.
    static constexpr auto Passive = "Passive";
    static constexpr auto Active = "Active";
    // The prompt between the first tap and the second. OnClick sets it, never UpdateState.
    static constexpr auto Reset = "Reset";
    static constexpr auto Completed = "Completed";
    // Finished and still chosen. It differs from Completed in keeping the plate and the full size.
    static constexpr auto ActiveCompleted = "ActiveCompleted";

    struct Parts {
        Handle<Button> button;
        Handle<Shape> backgroundImage;
        Handle<Text> numText;
        /// What stands on the colour, and has to read against it.
        std::vector<Handle<Graphic>> marks;
        Handle<ColorButtonProgressBar> progressBar;
        Handle<Animator> animator;
        // Covers the whole button, for the entry and exit fades.
        Handle<CanvasGroup> canvasGroup;
    };

    explicit ColorButtonView(Parts parts) : parts_(std::move(parts)) {}

    Event<Handle<ColorButtonView>> OnColorClicked;
    /// With the colour's origin index.
    Event<int> OnResetClicked;

    // Sets the fill back to 0 but leaves the ring and the animator alone until UpdateState is
    // called.
    void Setup(const ColorInfo& colorInfo, std::shared_ptr<IAudioManager> audioManager, bool choseColorAllowed);
    void UpdateState(bool isChosen, float fill);
    void Destroy() { GetNode().Destroy(); }

    const ColorInfo& GetColorInfo() const { return colorInfo_; }
    bool IsChosen() const { return isChosen_; }
    // Rests on the fill last given to UpdateState, not on what the gliding ring shows.
    bool IsCompleted() const { return currentFillAmount_ >= 1; }

    Node& AnimatedTransform() const override { return GetNode(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

private:
    void Awake() override { clicking_ = parts_.button->OnClick.Subscribe(this, &ColorButtonView::OnClick); }
    void OnClick();
    void SetCurrentAnimatorHash(std::string_view trigger);

    Parts parts_;
    ColorInfo colorInfo_;
    std::shared_ptr<IAudioManager> audioManager_;
    float currentFillAmount_ = 0;
    // A view, not a copy, so triggers must outlive the button. The constants above do.
    std::string_view currentAnimatorStateHash_;
    bool isChosen_ = false;
    bool isChoseColorAllowed_ = true;
    // Keeps the subscription to the button's clicks, made in Awake.
    Subscription clicking_;
};

Handle<ColorButtonView> BuildColorButton(Node& root);

}  // namespace quillon
