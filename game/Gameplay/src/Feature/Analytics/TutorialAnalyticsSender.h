/*
 * Declares the tutorial sender, a thin layer over three analytics services with no state of its
 * own between calls.
 */
#pragma once

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "game/Gameplay/src/Infrastructure/Analytics/ITutorialAnalyticSender.h"

namespace quillon {

// Nothing here guards against repeats: calling a method twice sends its event twice, so the caller
// keeps the order and number of steps.
class TutorialAnalyticsSender final : public ITutorialAnalyticSender {
public:
    TutorialAnalyticsSender(std::shared_ptr<IAnalytics> analytics,
                            std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                            std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics)
        : analytics_(std::move(analytics)),
          appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
          firebaseAnalytics_(std::move(firebaseAnalytics)) {}

    void SendTutorialStartedEvent() override;
    void SendTutorialStepStartedEvent(const std::string& step, PlayerEffort fromPrevious) override;
    void SendTutorialStepCompletedEvent(const std::string& step, PlayerEffort fromPrevious) override;
    void SendTutorialCompletedEvent(PlayerEffort fromPrevious, PlayerEffort total) override;

private:
    // Gets all the tutorial events. The two services below are used only when the tutorial is
    // completed.
    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics_;
};

}  // namespace quillon
