#pragma once

#include <string>

#include "services/push/IPushService.h"

namespace quillon {

/// Push notifications. None is shown while the player is in the game.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual bool IsInitialized() const = 0;
    virtual NotificationPermission PermissionStatus() const = 0;

    virtual void InitializeNotifications(const std::string& applicationId) = 0;
    virtual Task<> SendTag(std::string name, RecordValue value) = 0;
    virtual Task<> SetUserId(std::string userId) = 0;
    /// Asks the player for the permission.
    virtual void ShowPrompt() = 0;
};

}  // namespace quillon
