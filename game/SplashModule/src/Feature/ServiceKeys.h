#pragma once

#include <string>

#include "engine/storage/Settings.h"

namespace quillon {

/// What names the game to the outside services that start-up begins. Never logged or recorded.
struct ServiceKeys {
    std::string productionKey = "7c1e94b0a35d4f68b2e07d915c8a63f4";
    std::string developmentKey = "e5820d6f19b74ac3860f4b7a2d9c51e8";
    std::string OneAppId = "3f9a6c20-71d4-4b8e-a5c3-0e82d17b94f6";

    static ServiceKeys From(const Settings& settings) {
        const ServiceKeys usual;
        return {.productionKey = settings.GetString("productAnalytics.productionKey", usual.productionKey),
                .developmentKey = settings.GetString("productAnalytics.developmentKey", usual.developmentKey),
                .OneAppId = settings.GetString("push.appId", usual.OneAppId)};
    }
};

}  // namespace quillon
