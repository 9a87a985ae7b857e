/*
 * Splits the start of analytics in two: one part that the start-up awaits, and one that runs on by
 * itself. Both use the same fields, so the command object must exist until the second part has
 * ended.
 */
#pragma once

#include <memory>

#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/AnalyticsModule/src/Infrastructure/IAppsFlyerAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/ISessionModel.h"
#include "game/Helpers/src/Infrastructure/IDebugMode.h"
#include "game/SplashModule/src/Feature/ServiceKeys.h"

namespace quillon {

/// Starts product analytics. The launch events follow a moment later, while other commands run.
class InitializeAmplitudeCommand final : public ICommand {
public:
    InitializeAmplitudeCommand(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IDebugMode> debugMode,
                               std::shared_ptr<ISessionModel> sessionModel,
                               std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics,
                               std::shared_ptr<ServiceKeys> keys)
        : analytics_(std::move(analytics)),
          debugMode_(std::move(debugMode)),
          sessionModel_(std::move(sessionModel)),
          appsFlyerAnalytics_(std::move(appsFlyerAnalytics)),
          keys_(std::move(keys)) {}

    // Throws if the start-up is cancelled already. After that the token plays no part, and a later
    // cancellation does not hold back the launch events.
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    Task<> SendAnalytics();

    std::shared_ptr<IAnalytics> analytics_;
    std::shared_ptr<IDebugMode> debugMode_;
    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<IAppsFlyerAnalytics> appsFlyerAnalytics_;
    std::shared_ptr<ServiceKeys> keys_;
};

}  // namespace quillon
