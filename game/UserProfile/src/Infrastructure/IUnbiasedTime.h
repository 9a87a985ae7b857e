#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace quillon {

/// The trusted clock: the device's, corrected by a server's date. Reading it before it is `Inited` starts a sync.
class IUnbiasedTime {
public:
    virtual ~IUnbiasedTime() = default;

    /// After every attempt, with whether the server answered. The new offset is not yet in use.
    Event<bool> OnTimeSyncUpdated;

    virtual UtcTime UtcNow() = 0;
    /// An attempt has ended, whatever came of it.
    virtual bool Inited() const = 0;
    /// The device's reading, but never more than 12 hours from `UtcNow`.
    virtual LocalTime LocalNow() = 0;
    /// Starts an attempt and returns.
    virtual void Sync() = 0;
};

}  // namespace quillon
