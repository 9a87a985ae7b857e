#pragma once

#include "engine/tasks/Task.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

class Animator;

/// A popup that closes through its animator, which has a trigger "Close" and a positive float "Speed", as that of
/// `theme::Popup` does.
class AnimatedPopupView : public BaseView {
public:
    explicit AnimatedPopupView(Handle<Animator> popUpAnimator) : popUpAnimator_(std::move(popUpAnimator)) {}

    Event<> OnCloseAnimationStarted;
    /// The animation is over.
    Event<> OnClose;

    virtual Task<> CloseAsync();

protected:
    virtual Task<> AnimateCloseAsync();
    void CallOnCloseAnimationStarted() const { OnCloseAnimationStarted.Raise(); }
    void CallOnClose() const { OnClose.Raise(); }

    Handle<Animator> popUpAnimator_;
};

}  // namespace quillon
