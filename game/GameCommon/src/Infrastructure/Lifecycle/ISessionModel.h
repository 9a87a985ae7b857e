#pragma once

#include <string>

namespace quillon {

class ISessionModel {
public:
    /// The preference that the start-up sets to 1 during the first run.
    static constexpr auto FirstStartKey = "IsFirstStart";

    virtual ~ISessionModel() = default;

    /// Whether this is the first run on the device. The first answer holds for the whole run.
    virtual bool IsFirstSession() = 0;
    /// Seconds of real time, with at most two decimals: "12.5".
    virtual std::string TimeSinceStartup() const = 0;
};

}  // namespace quillon
