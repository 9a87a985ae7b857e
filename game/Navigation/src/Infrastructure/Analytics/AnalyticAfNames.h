/*
 * Names attribution events as constants, some complete and some to be extended with a number.
 */
#pragma once

/// Attribution events.
namespace quillon::AnalyticAfNames {

inline constexpr auto Login = "af_login";
inline constexpr auto CompleteRegistration = "af_complete_registration";
inline constexpr auto TutorialCompletion = "af_tutorial_completion";
inline constexpr auto AnyLevelComplete = "any_level_complete";
inline constexpr auto AnyPuzzleComplete = "any_puzzle_complete";

/// Milestones: each of these is followed by the count.
inline constexpr auto AnyLevelCompletePrefix = "any_level_complete_";
// The trailing underscore is part of the text, so a count of 10 is appended directly:
// "any_puzzle_complete_10".
inline constexpr auto AnyPuzzleCompletePrefix = "any_puzzle_complete_";
inline constexpr auto InterstitialAdEndedPrefix = "interstitial_ad_ended_";
inline constexpr auto RewardedAdEndedPrefix = "rewarded_ad_ended_";

}  // namespace quillon::AnalyticAfNames
