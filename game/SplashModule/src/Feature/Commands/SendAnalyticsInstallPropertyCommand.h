/*
 * Reads the clock and the profile and passes the results on to analytics. The command keeps no
 * state between runs, so each run works from what its three services report at that moment.
 */
#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "game/AnalyticsModule/src/Infrastructure/IAnalytics.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Tells product analytics when the player first came, and that they have come again.
class SendAnalyticsInstallPropertyCommand final : public ICommand {
public:
    SendAnalyticsInstallPropertyCommand(std::shared_ptr<IAnalytics> analytics,
                                        std::shared_ptr<IUnbiasedTime> unbiasedTime,
                                        std::shared_ptr<IUserProfile> userProfile)
        : analytics_(std::move(analytics)),
          unbiasedTime_(std::move(unbiasedTime)),
          userProfile_(std::move(userProfile)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    void SetInstallDataUserProperty();
    void UpdateGameDays();
    // Counts full 24-hour spans and not calendar days: from 23:00 to 01:00 the next day is 0. A
    // time in the future gives 0 or a negative number.
    int WholeDaysSince(UtcTime time) const;

    std::shared_ptr<IAnalytics> analytics_;
    // Source of both the timestamps and the day counts, so the two agree with each other.
    std::shared_ptr<IUnbiasedTime> unbiasedTime_;
    std::shared_ptr<IUserProfile> userProfile_;
};

}  // namespace quillon
