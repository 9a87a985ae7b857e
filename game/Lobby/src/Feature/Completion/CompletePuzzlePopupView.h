#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Lobby/src/Infrastructure/Catalogue/LobbyPuzzleData.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Button;
class CanvasGroup;
class IAudioManager;
class Image;

/// Shows a finished picture until it is tapped, then flies it to a button where a counter rises.
class CompletePuzzlePopupView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/CompletePuzzlePopup";

    struct Parts {
        Handle<CanvasGroup> popupCanvasGroup;
        Handle<Image> popupBgImage;
        Handle<Node> counterContainer;
        Handle<CanvasGroup> counterCanvasGroup;
        Handle<Node> puzzleImageContainerTransform;
        Handle<Image> puzzleImage;
        Handle<CanvasGroup> puzzleImageContainerCanvasGroup;
        Handle<CanvasGroup> buttonCanvasGroup;
        Handle<Button> button;
    };

    /// In the units of the picture's container.
    struct Timing {
        Seconds bgShowDuration{};
        Seconds puzzleShowDuration{};
        Vec2 puzzleShowScale{0.5F, 0.5F};
        Vec2 puzzleShowPeakScale{1};
        Vec2 puzzleShowFinalScale{1};
        Seconds puzzleShowPeakScaleDuration{};
        Seconds puzzleShowFinalScaleDuration{};
        Seconds flyDuration{};
        /// How far the flight bends to the side.
        float flyCurvePower = 0;
        Vec2 puzzleEndScale{1};
        Seconds endScaleDuration{};
        /// Degrees.
        float puzzleRotateAngle = 45;
        Seconds puzzleRotateDuration{};
        /// From the start of the flight.
        Seconds puzzleDelayBeforeFading{};
        Seconds puzzleFadeDuration{};
        float counterFlyDistance = 0;
        Seconds counterFlyDuration{};
        Seconds counterFadeInDuration{};
        Seconds counterFadeDelayDuration{};
        Seconds counterFadeOutDuration{};
    };

    CompletePuzzlePopupView(Parts parts, Timing timing) : parts_(std::move(parts)), timing_(timing) {}

    /// Also when the view is switched off before the end.
    Event<> OnAnimationCompleted;

    /// `targetPoint` is in the view's own space, from its centre.
    void PlayAnimation(const LobbyPuzzleData& puzzle, Vec2 targetPoint, std::shared_ptr<IAudioManager> audioManager);

private:
    void OnDisable() override;
    void Fly();

    Parts parts_;
    Timing timing_;
    Tween mainSequence_;
    std::shared_ptr<IAudioManager> audioManager_;
    Vec2 targetPoint_{};
    Subscription tapped_;
};

Handle<CompletePuzzlePopupView> BuildCompletePuzzlePopup(Node& root);

}  // namespace quillon
