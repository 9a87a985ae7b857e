/*
 * Gives product-analytics events one shared spelling, grouped roughly by launch, popups, rewards,
 * puzzle play, tutorial and ads. Each constant is a plain character pointer, so == between two of
 * them compares addresses; compare the text through std::string_view. A constant's name may differ
 * in form from its text, so search for a reported event by the text.
 */
#pragma once

/// Product-analytics events. Dashboards are built on these texts: never reword one.
namespace quillon::AnalyticEventNames {

inline constexpr auto AppLaunchInitiated = "app launch initiated";
inline constexpr auto AppLaunchLoginSuccessful = "app launch login successful";
inline constexpr auto UserSegmentSet = "user segment set";
inline constexpr auto AppLaunchConfigsLoaded = "app launch configs loaded";
inline constexpr auto AppLaunchCompleted = "app launch completed";
inline constexpr auto LoadingScreenShown = "loading screen shown";
inline constexpr auto NetworkLostPopupShown = "network lost popup shown";
// The spelling with one "p" is in the text as well, so changing it would make a new event.
inline constexpr auto SkipableUpdatePopupShown = "skipable update popup shown";
inline constexpr auto ForceUpdatePopupShown = "force update popup shown";
inline constexpr auto SettingsPopupShown = "settings popup shown";
inline constexpr auto LibraryPopupShown = "library popup shown";
inline constexpr auto GalleryPopupShown = "gallery popup shown";
inline constexpr auto PuzzleImprovePopupShown = "puzzle improve popup shown";
// Unlike their neighbours, this text and the next end without "shown", so a filter on that ending
// misses both.
inline constexpr auto PictureCompletedPopup = "picture completed popup";
inline constexpr auto ContinuePlayPopup = "continue play popup";
inline constexpr auto PuzzleReceivePopupShown = "puzzle receive popup shown";
inline constexpr auto PuzzleReceivePopupCollect = "puzzle receive popup collect";
inline constexpr auto ImproveThePictureButtonClick = "improve the picture button click";
// A user property in AnalyticUserProperties has the same text. The two constants are separate, so
// a change to one does not reach the other.
inline constexpr auto NoMorePuzzlesAvailable = "no more puzzles available";
inline constexpr auto DailyRewardFeatureUnlocked = "daily reward feature unlocked";
inline constexpr auto DailyRewardPopupShown = "daily reward popup shown";
inline constexpr auto DailyRewardCollected = "daily reward collected";
inline constexpr auto JourneyLevelReached = "journey level reached";
inline constexpr auto JourneyRewardInitiated = "journey reward initiated";
inline constexpr auto ContentNewLevelReached = "content new level reached";
inline constexpr auto NewPuzzlesReceived = "new puzzles received";
inline constexpr auto BoosterReceived = "booster received";
inline constexpr auto BoosterUsed = "booster used";
inline constexpr auto PuzzleLevelStarted = "puzzle level started";
// This text and the pause one use the bare verb, while start and completion use the past tense, so
// a text cannot be derived from a pattern.
inline constexpr auto PuzzleLevelContinue = "puzzle level continue";
inline constexpr auto PuzzleLevelPause = "puzzle level pause";
inline constexpr auto PuzzleLevelCompleted = "puzzle level completed";
// Close to "puzzle level completed" above, but a separate event: that one speaks of a level, this
// one of the puzzle.
inline constexpr auto PuzzleComplete = "puzzle complete";
inline constexpr auto ColorCompleted = "color completed";
inline constexpr auto ColorReset = "color reset";
inline constexpr auto EmojiShown = "emoji shown";
inline constexpr auto TutorialStarted = "tutorial started";
inline constexpr auto TutorialStepStarted = "tutorial step started";
inline constexpr auto TutorialStepCompleted = "tutorial step completed";
// The attribution counterpart in AnalyticAfNames is "af_tutorial_completion"; the two texts are
// not interchangeable.
inline constexpr auto TutorialCompleted = "tutorial completed";
inline constexpr auto InterstitialAdStarted = "interstitial ad started";
// Complete as it stands, whereas the attribution prefix "interstitial_ad_ended_" has underscores
// and takes a count.
inline constexpr auto InterstitialAdEnded = "interstitial ad ended";
inline constexpr auto RewardedAdStarted = "rewarded ad started";
inline constexpr auto RewardedAdEnded = "rewarded ad ended";

}  // namespace quillon::AnalyticEventNames
