/*
 * Holds the keys of the properties kept for a player, such as dates, settings, totals and
 * balances. The difficulty entry is a format and not a finished key: filled with 3 at its {0}, it
 * gives "difficult 3 total completed", so each difficulty has a property of its own.
 */
#pragma once

/// What product analytics keeps of a player.
namespace quillon::AnalyticUserProperties {

inline constexpr auto IsTestUser = "is test user";
// Install and last login each have two keys, one for date with time and one for the date alone.
inline constexpr auto InstallDatetime = "install datetime";
inline constexpr auto InstallDate = "install date";
inline constexpr auto LastLoginDatetime = "last login datetime";
inline constexpr auto LastLoginDate = "last login date";
inline constexpr auto Lifetime = "lifetime";
inline constexpr auto Gamedays = "gamedays";
inline constexpr auto UserSegment = "user segment";
inline constexpr auto IsMusicOn = "is music on";
inline constexpr auto IsSoundOn = "is sound on";
inline constexpr auto TotalBannerAds = "total banner ads";
inline constexpr auto TotalInterstitialAds = "total interstitial ads";
inline constexpr auto TotalRewardedAds = "total rewarded ads";
inline constexpr auto TotalLevelsCompleted = "total levels completed";
inline constexpr auto TotalPuzzlesCompleted = "total puzzles completed";
inline constexpr auto TotalHintsUsed = "total hints used";
inline constexpr auto CurrentHintBalance = "current hint balance";
// The spelling "emojies" belongs to the key.
inline constexpr auto TotalEmojiesShown = "total emojies shown";
// An event has the same text, so take the constant from the namespace that fits the call.
inline constexpr auto NoMorePuzzlesAvailable = "no more puzzles available";
inline constexpr auto CurrentLevel = "current level";
inline constexpr auto TotalPuzzlesUnlocked = "total puzzles unlocked";
inline constexpr auto DailyRewardPopupShows = "daily reward popup shows";
inline constexpr auto DailyRewardDaysCollected = "daily reward days collected";

/// Takes the difficulty.
inline constexpr auto DifficultTotalCompletedFormat = "difficult {0} total completed";

}  // namespace quillon::AnalyticUserProperties
