#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace quillon {

/// Crash reports.
class ICrashlyticsManager {
public:
    virtual ~ICrashlyticsManager() = default;

    /// A service that is unavailable is logged, and fails nothing.
    virtual Task<> Initialize(std::string userId) = 0;

    /// Later reports carry the values, joined with "/".
    virtual void SetCustomKey(const std::string& key, const std::vector<std::string>& values) = 0;
};

}  // namespace quillon
