#pragma once

#include "engine/core/Event.h"

namespace quillon {

/// What happens to the application. Nothing follows the quit.
class IAppLifecycleEventsProvider {
public:
    virtual ~IAppLifecycleEventsProvider() = default;

    Event<> OnApplicationQuit;
    /// True when it is being paused.
    Event<bool> OnApplicationPause;
    /// True when it gains the focus.
    Event<bool> OnApplicationFocus;
};

}  // namespace quillon
