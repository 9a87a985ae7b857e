#pragma once

#include <map>
#include <optional>
#include <string>

namespace quillon {

/// Developer switches, passed in the launch link: "quillon://debugTools?debug_panel=enabled&skipCDN=1".
class IDebugMode {
public:
    using Arguments = std::map<std::string, std::string>;

    virtual ~IDebugMode() = default;

    virtual Arguments GetDebugModeArguments() = 0;
    /// Whether this device's user is a tester. One start by a debug link makes it so for good.
    virtual bool SometimeWasStartedFromDebugDeeplink() = 0;
    virtual void RememberUserAsTester() = 0;
    virtual std::optional<std::string> GetDebugModeArgument(const std::string& key) = 0;
};

}  // namespace quillon
