#pragma once

#include <memory>

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Gameplay/src/Feature/Boosters/BoosterState.h"
#include "game/Gameplay/src/Infrastructure/Animation/IAnimatedView.h"
#include "game/Localization/src/Infrastructure/IL12.h"

namespace quillon {

/// The hint button, with the badge that says how a hint is paid for.
class HintButtonView final : public BaseView, public IAnimatedView {
public:
    static constexpr auto LightClipName = "Light";
    static constexpr auto HintHighlight = "HintLight";
    // The tooltip's triggers.
    static constexpr auto TooltipShow = "Show";
    static constexpr auto TooltipIdle = "Idle";
    static constexpr auto TooltipClose = "Close";

    struct Parts {
        Handle<CanvasGroup> canvasGroup;
        Handle<Button> hintButton;
        Handle<Animator> hintAnimator;
        /// Optional. Its node is switched off except while it plays.
        Handle<Animator> tooltip;
        Handle<Text> tooltipText;
        Handle<Node> adBadge;
        Handle<Node> textBadge;
        Handle<Node> notInitializedBadge;
        Handle<Text> counterText;
        Seconds tooltipAppearTime = 2.2s;
        Seconds tooltipOpenTime = 0.2s;
        Seconds idleTimeToHighlightHint = 20s;
        int hintHighlightLoopCount = 3;
        bool isHintHighlightEnabled = true;
    };

    explicit HintButtonView(Parts parts) : parts_(std::move(parts)) {}
    void Inject(const std::shared_ptr<IL12>& l12);

    Event<> OnHintButtonClicked;

    void SetState(BoosterState boosterState, int count);
    void ShowHide(bool show) const { parts_.hintButton->GetNode().SetActive(show); }

    bool IsHintHighlightEnabled() const { return parts_.isHintHighlightEnabled; }
    Seconds IdleTimeToHighlightHint() const { return parts_.idleTimeToHighlightHint; }
    bool IsHintHighlighted() const { return parts_.hintAnimator->GetBool(HintHighlight); }
    /// Ends when the light has played its loops, or is cancelled. The caller switches it off.
    Task<> EnableHintLightAsync(CancellationToken token);
    void DisableHintLight() const { parts_.hintAnimator->SetBool(HintHighlight, false); }

    /// Says that no hint is left. The button takes no press meanwhile.
    Task<> ShowTooltipAsync(CancellationToken token);
    /// Whether the tooltip is playing.
    bool IsAnimating() const { return isAnimating_; }

    Node& AnimatedTransform() const override { return GetNode(); }
    CanvasGroup& AnimatedCanvasGroup() const override { return *parts_.canvasGroup; }

private:
    void Awake() override;
    Task<> PlayTooltipAsync(CancellationToken token);
    void SetTooltipPlaying(bool playing);
    void UpdateInteractable() const;

    Parts parts_;
    BoosterState currentState_ = BoosterState::NotInitialized;
    bool isAnimating_ = false;
    Subscription clicking_;
};

/// Makes the button of `root`, at the size that it has. The tooltip opens upward and to the right.
Handle<HintButtonView> BuildHintButton(Node& root);

}  // namespace quillon
