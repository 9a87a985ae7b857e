/*
 * Declares the view of the ad loading popup, which turns a click on its close button into OnClose
 * and leaves the closing itself to whoever listens.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class AdLoadingView final : public BaseView, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/AdLoadingPopup";

    explicit AdLoadingView(Handle<Button> closeButton) : closeButton_(std::move(closeButton)) {}

    Event<> OnClose;

    void Close() const { OnClose.Raise(); }

private:
    // Clicks are heard only while the view is enabled, as OnDisable drops the subscription.
    void OnEnable() override { clicks_ = closeButton_->OnClick.Subscribe(this, &AdLoadingView::Close); }
    void OnDisable() override { clicks_.Reset(); }

    Handle<Button> closeButton_;
    Subscription clicks_;
};

Handle<AdLoadingView> BuildAdLoadingPopup(Node& root);

}  // namespace quillon
