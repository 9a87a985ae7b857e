#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "services/records/DependencyStatus.h"
#include "services/records/RecordValue.h"

namespace quillon {

/// The second analytics service, for milestones and ad impressions. Calls are accepted before the check too.
class IEventAnalyticsService {
public:
    virtual ~IEventAnalyticsService() = default;

    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    /// While off, events are dropped. At first it is on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const RecordFields& parameters) = 0;
};

}  // namespace quillon
