#pragma once

#include "engine/core/Log.h"
#include "game/AppTrackingTransparencyModule/src/Infrastructure/IAppTrackingTransparencyService.h"

namespace quillon {

/// A desktop has no such request, so nobody is asked.
class AppTrackingTransparencyService final : public IAppTrackingTransparencyService {
public:
    Task<> RequestAuthorizationTracking() override { return {}; }

    static void AuthorizationTrackingReceived(int status) { log::Info("Tracking status received: {}", status); }
};

}  // namespace quillon
