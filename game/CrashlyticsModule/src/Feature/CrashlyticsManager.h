/*
 * Forwards the user id and custom keys to an `ICrashReporter`, setting the id only once the
 * reporter's dependencies are found available. Setting a key does not wait for that check.
 */
#pragma once

#include <memory>

#include "engine/core/Log.h"
#include "game/CrashlyticsModule/src/Infrastructure/ICrashlyticsManager.h"
#include "services/crashes/ICrashReporter.h"

namespace quillon {

class CrashlyticsManager final : public ICrashlyticsManager, public TaskOwner {
public:
    explicit CrashlyticsManager(std::shared_ptr<ICrashReporter> reporter) : reporter_(std::move(reporter)) {}

    // `userId` is taken by value because it is used after the wait.
    Task<> Initialize(std::string userId) override {
        const DependencyStatus status = co_await reporter_->CheckAndFixDependenciesAsync();
        if (status == DependencyStatus::Available) {
            reporter_->SetUserId(userId);
        } else {
            log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
        }
    }

    void SetCustomKey(const std::string& key, const std::vector<std::string>& values) override {
        // The values "a" and "b" are sent as "a/b", and an empty list as an empty string.
        reporter_->SetCustomKey(key, fmt::to_string(fmt::join(values, "/")));
    }

private:
    std::shared_ptr<ICrashReporter> reporter_;
};

}  // namespace quillon
