#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "services/records/RecordValue.h"

namespace quillon {

enum class NotificationPermission { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3, Ephemeral = 4 };

struct PushNotification {
    std::string title;
    std::string body;
};

/// Registers the device for push messages. Its tasks end on a later frame, and fail with the service's error.
class IPushService {
public:
    /// Answers what to show for a message that arrives while the player is in the game.
    using ForegroundHandler = std::function<std::optional<PushNotification>(const PushNotification&)>;

    virtual ~IPushService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    /// Takes away those that the system still shows.
    virtual void ClearAllNotifications() = 0;
    virtual void SetForegroundHandler(ForegroundHandler handler) = 0;

    virtual NotificationPermission Permission() const = 0;
    virtual void PromptForPermission() = 0;

    /// For in-app messages.
    virtual void SetTrigger(const std::string& name, const std::string& value) = 0;
    virtual Task<> SetTagAsync(std::string name, RecordValue value) = 0;
    virtual Task<> SetExternalUserIdAsync(std::string userId) = 0;
};

}  // namespace quillon
