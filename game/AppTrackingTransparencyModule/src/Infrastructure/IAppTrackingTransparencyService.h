#pragma once

#include "engine/tasks/Task.h"

namespace quillon {

/// The platform's own request for permission to track the player across applications.
class IAppTrackingTransparencyService {
public:
    virtual ~IAppTrackingTransparencyService() = default;

    /// Ends when the player has answered, whatever the answer.
    virtual Task<> RequestAuthorizationTracking() = 0;
};

}  // namespace quillon
