#pragma once

#include <memory>

#include "engine/tasks/Waits.h"
#include "services/push/IPushService.h"
#include "services/records/Records.h"

namespace quillon {

/// Shows nothing, receives nothing and asks nobody. Writes its calls to records/push.jsonl.
class LocalPushService final : public IPushService {
public:
    explicit LocalPushService(std::shared_ptr<Records> records) : records_(std::move(records)) {}

    void Initialize(const std::string&) override { records_->Write(Service, "initialize"); }
    void ClearAllNotifications() override { records_->Write(Service, "clearAll"); }
    void SetForegroundHandler(ForegroundHandler) override {}

    NotificationPermission Permission() const override { return NotificationPermission::NotDetermined; }
    void PromptForPermission() override { records_->Write(Service, "prompt"); }

    void SetTrigger(const std::string& name, const std::string& value) override {
        records_->Write(Service, "setTrigger", name, {{"value", value}});
    }
    Task<> SetTagAsync(std::string name, RecordValue value) override {
        records_->Write(Service, "setTag", name, {{"value", std::move(value)}});
        return NextFrame();
    }
    Task<> SetExternalUserIdAsync(std::string userId) override {
        records_->Write(Service, "setUserId", userId);
        return NextFrame();
    }

private:
    static constexpr auto Service = "push";

    std::shared_ptr<Records> records_;
};

}  // namespace quillon
