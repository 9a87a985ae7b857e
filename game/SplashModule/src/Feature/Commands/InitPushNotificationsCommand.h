/*
 * Starts the notification service, asks for permission where that is due, and links the service to
 * the user's id, in that order. A count kept in the preferences stops the question on later
 * launches.
 */
#pragma once

#include <memory>

#include "engine/storage/IPreferences.h"
#include "game/GameCommon/src/Infrastructure/Commands/ICommand.h"
#include "game/Notification/src/Infrastructure/INotificationManager.h"
#include "game/SplashModule/src/Feature/ServiceKeys.h"
#include "game/UserProfile/src/Infrastructure/IUserProfile.h"

namespace quillon {

/// Starts push notifications, and asks for their permission once in the life of an installation.
class InitPushNotificationsCommand final : public ICommand {
public:
    // Names a stored value, so a new name would make the question appear again for players who
    // have seen it.
    static constexpr auto PromptShowedCount = "PromptShowedCount";

    InitPushNotificationsCommand(std::shared_ptr<IUserProfile> userProfile,
                                 std::shared_ptr<INotificationManager> notificationManager,
                                 std::shared_ptr<IPreferences> preferences, std::shared_ptr<ServiceKeys> keys)
        : userProfile_(std::move(userProfile)),
          notificationManager_(std::move(notificationManager)),
          preferences_(std::move(preferences)),
          keys_(std::move(keys)) {}

    Task<> ExecuteAsync(CancellationToken cancellationToken) override {
        cancellationToken.ThrowIfCancelled();
        notificationManager_->InitializeNotifications(keys_->OneAppId);
        TryShowPrompt();
        // Not awaited, so the command can end before the id has been set.
        notificationManager_->SetUserId(userProfile_->UserId().value_or("")).Detach();
        co_return;
    }

    /// Above level 32, Android reports a permission that was never asked for as denied.
    static bool IsShouldShowPrompt(int androidVersion, NotificationPermission status) {
        // A denial at level 33 still prompts, one at 32 does not, and with the -1 used here only
        // NotDetermined does.
        return status == NotificationPermission::NotDetermined ||
               (androidVersion > 32 && status == NotificationPermission::Denied);
    }

private:
    /// The platform's API level, which a desktop does not have.
    static int GetAndroidVersion() { return -1; }

    void TryShowPrompt() {
        if (preferences_->GetInt(PromptShowedCount) != 0) return;
        if (!IsShouldShowPrompt(GetAndroidVersion(), notificationManager_->PermissionStatus())) return;
        notificationManager_->ShowPrompt();
        // Written only after the question was shown: a launch that skipped it leaves 0, and the
        // next one looks again.
        preferences_->SetInt(PromptShowedCount, 1);
    }

    std::shared_ptr<IUserProfile> userProfile_;
    std::shared_ptr<INotificationManager> notificationManager_;
    std::shared_ptr<IPreferences> preferences_;
    std::shared_ptr<ServiceKeys> keys_;
};

}  // namespace quillon
