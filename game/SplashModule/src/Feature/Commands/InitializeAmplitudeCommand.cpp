/*
 * Switches analytics on and returns at once, leaving a second coroutine to send the launch event
 * and the login event after a short wait.
 */
#include "game/SplashModule/src/Feature/Commands/InitializeAmplitudeCommand.h"

#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticAfNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticEventNames.h"
#include "game/Navigation/src/Infrastructure/Analytics/AnalyticParametersNames.h"

namespace quillon {

Task<> InitializeAmplitudeCommand::ExecuteAsync(CancellationToken cancellationToken) {
    cancellationToken.ThrowIfCancelled();
    // Set before InitAmplitude, so the debug status is in place when both keys arrive.
    analytics_->SetDebugStatus(debugMode_->SometimeWasStartedFromDebugDeeplink());
    analytics_->InitAmplitude(keys_->productionKey, keys_->developmentKey);
    // Detached, so the wait of 100 ms does not delay the end of this command.
    SendAnalytics().Detach();
    co_return;
}

Task<> InitializeAmplitudeCommand::SendAnalytics() {
    // The first read holds for the whole run, and a quick start-up records the first start during the wait.
    const bool isFirstSession = sessionModel_->IsFirstSession();
    co_await Delay(100ms);
    // TimeSinceStartup is read after the wait, so the loading time includes it.
    analytics_->SendEvent(AnalyticEventNames::AppLaunchInitiated,
                          {{AnalyticParametersNames::IsFirstLaunch, isFirstSession},
                           {AnalyticParametersNames::LoadingTime, sessionModel_->TimeSinceStartup()}});
    appsFlyerAnalytics_->SendEvent(AnalyticAfNames::Login);
}

}  // namespace quillon
