#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Animator.h"
#include "engine/ui/controls/Button.h"
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Presents a puzzle that the player has just been given. Its fly-in has the path "startMove" and the moment
/// "showAnimation"; its collect animation the moments "destroyPrevAnimation" and "collectAnimation".
class LobbyReceiveNewPuzzlePopupView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/ReceiveNewPuzzlePopup";

    struct Parts {
        Handle<Button> collectButton;
        Handle<ScriptableAnimator> startAnimation;
        Handle<ScriptableAnimator> endAnimation;
        /// Has the trigger "collect".
        Handle<Animator> popupAnimation;
    };

    explicit LobbyReceiveNewPuzzlePopupView(Parts parts) : parts_(std::move(parts)) {}

    Event<> OnCollectButtonClicked;

    /// The collect button waits until it is let.
    void Initialize() {
        SetButtonInteractable(false);
        clicks_ = parts_.collectButton->OnClick.Subscribe([this] { OnCollectButtonClicked.Raise(); });
    }

    ScriptableAnimator& StartAnimation() const { return *parts_.startAnimation; }
    ScriptableAnimator& EndAnimation() const { return *parts_.endAnimation; }
    Animator& PopupAnimation() const { return *parts_.popupAnimation; }
    void SetButtonInteractable(bool interactable) const { parts_.collectButton->SetInteractable(interactable); }

private:
    Parts parts_;
    Subscription clicks_;
};

Handle<LobbyReceiveNewPuzzlePopupView> BuildReceiveNewPuzzlePopup(Node& root);

}  // namespace quillon
