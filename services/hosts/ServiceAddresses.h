#pragma once

#include <string>

namespace quillon {

class Settings;

/// Every outside address. The defaults are answered inside the process.
struct ServiceAddresses {
    // Other paths are appended to these three, so they have no "/" at the end.
    std::string backend = "https://backend.quillon.invalid";
    std::string configuration = "https://configs.quillon.invalid";
    std::string contentStorage = "https://storage.quillon.invalid";

    std::string reachability = "https://reachability.quillon.invalid/ping";
    std::string timeSource = "http://time.quillon.invalid/time";
    std::string supportEmail = "support@quillon.invalid";

    /// The production title on the backend.
    std::string backendTitleId = "A11CE";

    /// Throws, naming the setting, for an address that cannot be used.
    static ServiceAddresses From(const Settings& settings);
};

}  // namespace quillon
