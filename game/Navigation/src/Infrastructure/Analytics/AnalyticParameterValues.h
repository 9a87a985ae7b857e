/*
 * Supplies the values of analytics parameters: fixed texts, and functions that turn a flag, a time
 * or a progress into text. Writing a quantity through its function gives equal quantities equal
 * texts.
 */
#pragma once

#include <string>

#include "engine/core/formats/NumberFormats.h"

/// Fixed parameter values, and the one way in which each quantity is written.
namespace quillon::AnalyticParameterValues {

inline constexpr auto InProgress = "in progress";
inline constexpr auto Completed = "completed";
inline constexpr auto RegularType = "regular";
inline constexpr auto GameplayLocation = "gameplay";
inline constexpr auto TutorialLocation = "tutorial";
inline constexpr auto ContentLevel = "content level";
inline constexpr auto DailyBonus = "daily bonus";
inline constexpr auto FirstTutorialStep = "first_color_first_piece";
inline constexpr auto HintTutorialStep = "hint";
inline constexpr auto SecondTutorialStep = "second_color_first_piece";
// The text says "level" where the constant says chapter.
inline constexpr auto NewChapterReached = "new level reached";
inline constexpr auto Login = "login";
inline constexpr auto Icon = "icon";
inline constexpr auto DailyReward = "Daily Reward";
inline constexpr auto JourneyLevel = "journey level";
inline constexpr auto GiftWithHints = "GiftWithHints";
inline constexpr auto NewPuzzleReward = "NewPuzzleReward";

inline std::string GetPuzzleType() {
    // Depends on no input, so each call gives the same text.
    return RegularType;
}

inline std::string GetFlagString(bool flag) {
    // Capitalised, unlike the "true" and "false" that std::boolalpha would write.
    return flag ? "True" : "False";
}

/// Of seconds: "90.50".
inline std::string GetPlayTimeString(float time) {
    return FormatNumber(time, {.leastDecimals = 2});
}

/// Of a fraction: "0.25", "1".
inline std::string GetProgressString(float progress) {
    // Four is an upper limit, with no padding: a third gives "0.3333".
    return FormatNumber(progress, {.mostDecimals = 4});
}

}  // namespace quillon::AnalyticParameterValues
