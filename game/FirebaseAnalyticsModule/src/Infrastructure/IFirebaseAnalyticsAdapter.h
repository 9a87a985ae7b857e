#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "services/records/RecordValue.h"

namespace quillon {

/// Event analytics.
class IFirebaseAnalyticsAdapter {
public:
    virtual ~IFirebaseAnalyticsAdapter() = default;

    /// A service that is unavailable is logged, and fails nothing.
    virtual Task<> Initialize(std::string userId, bool collectionEnabled) = 0;

    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const RecordFields& parameters) = 0;
    void LogEvent(const std::string& eventName, std::string parameterName, RecordValue value) {
        LogEvent(eventName, {{std::move(parameterName), std::move(value)}});
    }
};

}  // namespace quillon
