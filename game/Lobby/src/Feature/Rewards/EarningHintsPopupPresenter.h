/*
 * Plays the view as soon as it is spawned, with the counts from the route, and closes the popup on
 * the view's completion event.
 */
#pragma once

#include "game/Lobby/src/Feature/Rewards/EarningHintsPopupView.h"
#include "game/Navigation/src/Infrastructure/Presenters/PopupPresenter.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {

/// Takes an `EarningHintData` under "AnimationPopupData", and closes when its view is done.
class EarningHintsPopupPresenter final : public PopupPresenter<EarningHintsPopupView> {
public:
    explicit EarningHintsPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner)
        : PopupPresenter(std::move(popupsViewsSpawner)) {}

private:
    std::string PopupViewPrefabKey() const override { return EarningHintsPopupView::Key; }

    void AfterSpawn() override {
        // Subscribed before playing, since the view raises the event inside PlayAnimation. A later
        // subscriber would miss it, and the popup would stay open.
        completed_ = PopupView()->OnAnimationCompleted.Subscribe([this] { Close(); });
        const auto data = GetRouteParameter<EarningHintData>(NavigationParams::AnimationPopupData);
        PopupView()->PlayAnimation(data.HintsWas, data.HintsEarned);
    }

    // The handler captures this presenter, so it is dropped before the popup goes.
    Task<> BeforeClose() override {
        completed_.Reset();
        return {};
    }

    Subscription completed_;
};

}  // namespace quillon
