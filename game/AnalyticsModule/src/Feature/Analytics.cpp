/*
 * Starts the product analytics service with the production or the development key, chosen by the
 * debug flag, and marks the user as a tester or not to match.
 */
#include "game/AnalyticsModule/src/Feature/Analytics.h"

namespace quillon {

void Analytics::InitAmplitude(const std::string& productionKey, const std::string& developmentKey) {
    amplitude_->SetLogging(true);
    amplitude_->TrackSessionEvents(true);
    if (isDebug_) {
        amplitude_->Init(developmentKey);
        SetUserProperty(IsTestUser, true);
    } else {
        SetUserProperty(IsTestUser, false);
        amplitude_->Init(productionKey);
    }
}

// Leaves isDebug_ as it is, so a later InitAmplitude still picks its key by that flag.
void Analytics::SwitchToDevEnvironment(const std::string& developmentKey) {
    amplitude_->EndSession();
    amplitude_->Init(developmentKey);
    SetUserProperty(IsTestUser, true);
}

}  // namespace quillon
