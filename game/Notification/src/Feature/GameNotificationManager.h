/*
 * Forwards notification calls to the push service, whose tasks and permission status are handed
 * back as they are. The one state of its own is the initialized flag.
 */
#pragma once

#include <memory>

#include "game/Notification/src/Infrastructure/INotificationManager.h"

namespace quillon {

class GameNotificationManager final : public INotificationManager {
public:
    explicit GameNotificationManager(std::shared_ptr<IPushService> push) : push_(std::move(push)) {}

    bool IsInitialized() const override { return isInitialized_; }
    NotificationPermission PermissionStatus() const override { return push_->Permission(); }

    // The flag is set after the service calls, so it stays false if either throws.
    void InitializeNotifications(const std::string& applicationId) override {
        push_->Initialize(applicationId);
        push_->ClearAllNotifications();
        isInitialized_ = true;
        // Returning no notification for one that arrives in the foreground is what keeps it from
        // being shown during play.
        push_->SetForegroundHandler([](const PushNotification&) { return std::nullopt; });
    }

    Task<> SendTag(std::string name, RecordValue value) override {
        return push_->SetTagAsync(std::move(name), std::move(value));
    }
    Task<> SetUserId(std::string userId) override { return push_->SetExternalUserIdAsync(std::move(userId)); }

    void ShowPrompt() override {
        push_->PromptForPermission();
        push_->SetTrigger("prompt_ios", "true");
    }

private:
    std::shared_ptr<IPushService> push_;
    bool isInitialized_ = false;
};

}  // namespace quillon
