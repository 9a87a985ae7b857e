#pragma once

#include <optional>
#include <string>

#include "engine/json/Record.h"

// A field's initial value is what a stored text without it reads as. A new player starts from `Default`.
namespace quillon {

/// The one section that stays on the device.
struct SettingsData {
    static constexpr auto SectionName = "SettingsData";

    bool isMusicOn = false;
    bool isSoundsOn = false;

    static SettingsData Default() { return {.isMusicOn = true, .isSoundsOn = true}; }
    bool operator==(const SettingsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (isMusicOn, isSoundsOn))

struct UserData {
    static constexpr auto SectionName = "UserData";

    std::optional<std::string> segmentName;  ///< the configuration segment
    std::optional<std::string> mediaSource;  ///< the campaign that brought the player

    static UserData Default() { return {.mediaSource = ""}; }
    bool operator==(const UserData&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserData, (), (segmentName, mediaSource))

/// Written into the player's backend data from outside, to move them to another segment.
struct UpdatedUserData {
    static constexpr auto SectionName = "UpdatedUserData";

    std::optional<std::string> newSegmentName;

    static UpdatedUserData Default() { return {}; }
    bool operator==(const UpdatedUserData&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpdatedUserData, (), (newSegmentName))

struct DebugInfo {
    static constexpr auto SectionName = "DebugInfo";

    bool IsTestUser = false;

    static DebugInfo Default() { return {}; }
};
BOOST_DESCRIBE_STRUCT(DebugInfo, (), (IsTestUser))

}  // namespace quillon
