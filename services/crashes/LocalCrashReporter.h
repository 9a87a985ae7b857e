/*
 * Passes user ids and custom keys straight to the shared `Records`, and reports its dependencies
 * as available without checking any.
 */
#pragma once

#include <memory>

#include "engine/tasks/Waits.h"
#include "services/crashes/ICrashReporter.h"
#include "services/records/Records.h"

namespace quillon {

/// Writes every call to records/crashes.jsonl.
class LocalCrashReporter final : public ICrashReporter, public TaskOwner {
public:
    explicit LocalCrashReporter(std::shared_ptr<Records> records) : records_(std::move(records)) {}

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        co_await NextFrame();
        co_return DependencyStatus::Available;
    }

    void SetUserId(const std::string& userId) override { records_->Write(Service, "setUserId", userId); }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        // The key goes where `SetUserId` puts the id, and the value becomes a field: ("level",
        // "3") is written as "setCustomKey", "level", {"value": "3"}.
        records_->Write(Service, "setCustomKey", key, {{"value", value}});
    }

private:
    static constexpr auto Service = "crashes";

    std::shared_ptr<Records> records_;
};

}  // namespace quillon
