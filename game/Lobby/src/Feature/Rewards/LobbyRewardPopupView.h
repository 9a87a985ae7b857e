#pragma once

#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedHint.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Opens a checkpoint's gift, and flies what was in it to a counter of hints. The gift's animator has the moment
/// "giftSound"; the reward's the text "hintText" and the moments "hintAppear" and "hintRemove". A gift that cannot be
/// given yet is shown by the kept animator instead, with the text "hintText", over a note that it is kept.
class LobbyRewardPopupView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/LobbyRewardPopup";

    struct Parts {
        Handle<ScriptableAnimator> giftAnimator;
        Handle<ScriptableAnimator> rewardAnimator;
        Handle<ScriptableAnimator> keptAnimator;
        Handle<quillon::AnimatedHint> animatedHint;
        /// Where the counter slides to while it catches the reward.
        Handle<Node> hintMoveTo;
    };

    explicit LobbyRewardPopupView(Parts parts) : parts_(std::move(parts)) {}

    ScriptableAnimator& GiftAnimator() const { return *parts_.giftAnimator; }
    ScriptableAnimator& RewardAnimator() const { return *parts_.rewardAnimator; }
    ScriptableAnimator& KeptAnimator() const { return *parts_.keptAnimator; }
    quillon::AnimatedHint& AnimatedHint() const { return *parts_.animatedHint; }

    void PlayHintAppearing() const { parts_.animatedHint->PlayHintAppearing(parts_.hintMoveTo->AnchoredPosition()); }
    void PlayHintRemoving(int newHintsCount) const { parts_.animatedHint->PlayHintRemoving(newHintsCount); }

private:
    Parts parts_;
};

Handle<LobbyRewardPopupView> BuildLobbyRewardPopup(Node& root);

}  // namespace quillon
