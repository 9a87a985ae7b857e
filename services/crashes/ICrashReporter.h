#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "services/records/DependencyStatus.h"

namespace quillon {

/// Keeps what a crash report should say of the moment before. Calls are accepted before the check too.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace quillon
