/*
 * Holds the keys under which product-analytics events carry their parameters. Many are words
 * parted by spaces, but a few are camel case, so take a key from here and do not build it from the
 * constant's name. The currency prefix ends in a space, so an id is appended directly: "hint"
 * would give "currency hint".
 */
#pragma once

/// The parameters of product-analytics events.
namespace quillon::AnalyticParametersNames {

inline constexpr auto PuzzleId = "puzzle id";
inline constexpr auto PuzzleType = "puzzle type";
// Separate from "puzzle difficulty" further down: a value sent under one key does not show up
// under the other.
inline constexpr auto Difficulty = "difficulty";
inline constexpr auto TotalPuzzleLevels = "total puzzle levels";
inline constexpr auto IsFirstLaunch = "is first launch";
inline constexpr auto LoadingTime = "loading time";
inline constexpr auto PreviousSegment = "previous segment";
inline constexpr auto NewSegment = "new segment";
inline constexpr auto ClientVersion = "client version";
inline constexpr auto GalleryType = "gallery type";
inline constexpr auto TimeToImprove = "time to improve";
inline constexpr auto Trigger = "trigger";
inline constexpr auto RewardDay = "reward day";
inline constexpr auto TotalRewardDay = "total reward day";
inline constexpr auto RewardCycle = "reward cycle";
// Not to be mixed up with "puzzle level", "new level" and "level n" below, which are keys of their
// own.
inline constexpr auto Level = "level";
// Camel case inside the text, as in "rewardType", "colorCode" and "colorOrder" below; a version
// with spaces would be another key.
inline constexpr auto IsHasReward = "isHasReward";
inline constexpr auto PuzzleLevel = "puzzle level";
inline constexpr auto RewardType = "rewardType";
inline constexpr auto NewLevel = "new level";
inline constexpr auto NewPuzzlesAmount = "new puzzles amount";
inline constexpr auto Source = "source";
// The apostrophe is part of the key.
inline constexpr auto PuzzlesIds = "puzzles id's";
inline constexpr auto Placement = "placement";
inline constexpr auto WithInterstitialAfter = "with interstitial after";
inline constexpr auto LevelN = "level n";
inline constexpr auto PlaytimeInLevel = "playtime in level";
inline constexpr auto HintsUsed = "hints used";
inline constexpr auto TotalPlayerActions = "total player actions";
inline constexpr auto TotalLevelAttempts = "total level attempts";
inline constexpr auto TotalMinimalActions = "total minimal actions";
inline constexpr auto Playtime = "playtime";
inline constexpr auto PuzzleDifficulty = "puzzle difficulty";
inline constexpr auto ColorCode = "colorCode";
inline constexpr auto ColorOrder = "colorOrder";
// From here playtime and player actions come as pairs of keys, told apart by where the counting
// starts: the current color, the last emoji or "prev".
inline constexpr auto PlaytimeCurrentColor = "playtime current color";
inline constexpr auto PlayerActionsCurrentColor = "player actions current color";
inline constexpr auto PlaytimeFromLastEmoji = "playtime from last emoji";
inline constexpr auto PlayerActionsFromLastEmoji = "player actions from last emoji";
inline constexpr auto Step = "step";
inline constexpr auto PlayerActionsFromPrev = "player actions from prev";
inline constexpr auto PlaytimeFromPrev = "playtime from prev";
// Distinct from the plain "playtime" above and from "duration" below.
inline constexpr auto TotalPlaytime = "total playtime";
inline constexpr auto Duration = "duration";

/// Followed by a booster's id.
inline constexpr auto CurrencyPrefix = "currency ";

}  // namespace quillon::AnalyticParametersNames
