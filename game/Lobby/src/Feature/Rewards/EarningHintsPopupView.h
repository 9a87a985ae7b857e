#pragma once

#include "engine/core/Event.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Hints that were earned, as the popup is told of them.
struct EarningHintData {
    int HintsWas = 0;
    int HintsEarned = 0;
};

/// A popup for earned hints that nothing opens. It has nothing to show, so it is done as soon as it is played.
class EarningHintsPopupView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/EarningHintsPopup";

    Event<> OnAnimationCompleted;

    void PlayAnimation(int /*hintsWas*/, int /*hintsEarned*/) const { OnAnimationCompleted.Raise(); }
};

Handle<EarningHintsPopupView> BuildEarningHintsPopup(Node& root);

}  // namespace quillon
