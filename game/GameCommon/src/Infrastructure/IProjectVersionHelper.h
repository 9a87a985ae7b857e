#pragma once

#include <string_view>

#include "engine/tasks/Task.h"

namespace quillon {

/// Compares this build with the versions that the backend asks for.
class IProjectVersionHelper {
public:
    virtual ~IProjectVersionHelper() = default;

    /// Part by part, as numbers; a part that is missing or no number counts as 0. False for the empty text.
    virtual bool AppVersionLessThen(std::string_view version) const = 0;

    /// Opens the update popup that is due, if any. False when this build may not run.
    virtual Task<bool> CheckValidAppVersion() = 0;
};

}  // namespace quillon
