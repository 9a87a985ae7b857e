#pragma once

#include "engine/ui/controls/Button.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseDeviceClosableView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// A popup that a tap beside its card closes.
class PopupBackgroundClosable : public BaseDeviceClosableView, public IPopupView<> {
public:
    const Handle<Button>& CloseBgBtn() const { return closeBgBtn_; }

protected:
    explicit PopupBackgroundClosable(Handle<Button> closeBgBtn) : closeBgBtn_(std::move(closeBgBtn)) {}

    void Start() override {
        Initialization();
        Subscribe();
    }
    /// Does not raise `OnViewDestroyed`.
    void OnDestroy() override { Unsubscribe(); }

    virtual void Initialization() {}
    /// An override calls this one, and adds its own to `subscriptions_`.
    virtual void Subscribe() {
        subscriptions_ += closeBgBtn_->OnClick.Subscribe([this] { Close(); });
    }
    virtual void Unsubscribe() { subscriptions_.Clear(); }
    virtual void Close() = 0;

    Subscriptions subscriptions_;

private:
    Handle<Button> closeBgBtn_;
};

}  // namespace quillon
