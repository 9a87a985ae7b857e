/*
 * Ties the mandatory update popup to its store link. Once the view has spawned, its button opens
 * the link and the showing is reported; no close is subscribed to, because the view offers no such
 * event.
 */
#pragma once

#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/SplashModule/src/Feature/Updates/ForceUpdatePopupView.h"
#include "game/SplashModule/src/Feature/Updates/UpdatePopupPresenter.h"

namespace quillon {

/// The update that the game does not go on without.
class ForceUpdatePopupPresenter final : public UpdatePopupPresenter<ForceUpdatePopupView> {
public:
    using UpdatePopupPresenter::UpdatePopupPresenter;

private:
    void AfterSpawn() override {
        subscriptions_ += PopupView()->OnUpdate.Subscribe([this] { UpdateApp(); });
        analytics_->SendEvent(AnalyticEventNames::ForceUpdatePopupShown);
    }
};

}  // namespace quillon
