/*
 * Ties the optional update popup to its store link and to its closing. The update button opens the
 * link and leaves the popup open, while OnClosed, whatever gesture raised it in the view, makes
 * the presenter close.
 */
#pragma once

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/SplashModule/src/Feature/Updates/UpdateAppPopupView.h"
#include "game/SplashModule/src/Feature/Updates/UpdatePopupPresenter.h"

namespace quillon {

/// The update that the player may put off.
class UpdateAppPopupPresenter final : public UpdatePopupPresenter<UpdateAppPopupView> {
public:
    using UpdatePopupPresenter::UpdatePopupPresenter;

private:
    void AfterSpawn() override {
        subscriptions_ += PopupView()->OnUpdated.Subscribe([this] { UpdateApp(); });
        subscriptions_ += PopupView()->OnClosed.Subscribe([this] { Close(); });
        analytics_->SendEvent(AnalyticEventNames::SkipableUpdatePopupShown);
    }
};

}  // namespace quillon
