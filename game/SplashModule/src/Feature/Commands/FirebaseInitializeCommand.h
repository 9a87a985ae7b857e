/*
 * Takes the user id from the profile and gives it to crash reporting and then to event analytics.
 * The first is awaited and the second is not, so the start of analytics does not hold up the
 * command.
 */
#pragma once

#include <memory>

#include "game/CrashlyticsModule/src/Infrastructure/ICrashlyticsManager.h"
#include "game/FirebaseAnalyticsModule/src/Infrastructure/IFirebaseAnalyticsAdapter.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Waits for crash reports to start, and leaves event analytics starting.
class FirebaseInitializeCommand final : public ICommand {
public:
    FirebaseInitializeCommand(std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics,
                              std::shared_ptr<IUserProfile> userProfile,
                              std::shared_ptr<ICrashlyticsManager> crashlyticsManager)
        : firebaseAnalytics_(std::move(firebaseAnalytics)),
          userProfile_(std::move(userProfile)),
          crashlyticsManager_(std::move(crashlyticsManager)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        // A profile without an id gives an empty string, and both services are started all the
        // same.
        const std::string userId = userProfile_->UserId().value_or("");
        // If this throws, analytics is not started.
        co_await crashlyticsManager_->Initialize(userId);
        // Detached: the command ends while this may still be running.
        firebaseAnalytics_->Initialize(userId, /*collectionEnabled=*/true).Detach();
    }

private:
    std::shared_ptr<IFirebaseAnalyticsAdapter> firebaseAnalytics_;
    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<ICrashlyticsManager> crashlyticsManager_;
};

}  // namespace quillon
