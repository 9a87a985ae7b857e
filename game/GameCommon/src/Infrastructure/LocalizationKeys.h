/*
 * Gives text ids a name each, so that a misspelt name stops the build, while a misspelt id goes
 * unnoticed until the text is looked up. Each constant is a `const char*` that turns into a string
 * where one is wanted, as in the constructor of `LocalizedText`. Comparing two of them with `==`
 * compares addresses, not letters. An id has to match the key in the texts exactly, so the two
 * change together.
 */
#pragma once

namespace quillon::LocalizationKeys {

// The ids of the texts that code asks for by name.

inline constexpr auto Appname = "Appname";
inline constexpr auto LobbyLibrary = "lobby/library";
// In the `lobby` group, apart from the `gallery_popup` ids below.
inline constexpr auto MyGallery = "lobby/my_gallery";
inline constexpr auto AllPuzzlesComplete = "lobby/all_puzzles_complete";
inline constexpr auto InProgress = "gallery_popup/in_progress";
inline constexpr auto Completed = "gallery_popup/completed";
inline constexpr auto InProgressInfo = "gallery_popup/in_progress_info";
inline constexpr auto CompletedInfo = "gallery_popup/completed_info";
inline constexpr auto PreviewBtnContinue = "preview_popup/btn_continue";
inline constexpr auto PreviewBtnReplay = "preview_popup/btn_replay";
inline constexpr auto PreviewBtnBack = "preview_popup/btn_back";
inline constexpr auto PreviewBtnImprove = "preview_popup/btn_improve";
inline constexpr auto PreviewDownload = "preview_popup/downloading";
// The exit question has a group of its own, `preview_exit_popup`, so its ids are not found under
// `preview_popup`.
inline constexpr auto PrevExitTitle = "preview_exit_popup/title";
inline constexpr auto PrevExitDesc = "preview_exit_popup/description";
inline constexpr auto PrevExitQuestion = "preview_exit_popup/question";
inline constexpr auto ImproveCompleted = "improve_popup/picture_completed";
inline constexpr auto ImproveContinuePlay = "improve_popup/continue_play";
// The group is `setting_popup`, in the singular, though the constants say `Settings`.
inline constexpr auto SettingsTitle = "setting_popup/settings";
inline constexpr auto SettingsSoundBtn = "setting_popup/sound_button";
inline constexpr auto SettingsMusicBtn = "setting_popup/music_button";
inline constexpr auto SettingsSupportBtn = "setting_popup/support_button";
inline constexpr auto SettingsLevelButton = "setting_popup/select_level_button";
inline constexpr auto DailyTitle = "daily_popup/title";
inline constexpr auto DailyDay = "daily_popup/day";
inline constexpr auto DailyToday = "daily_popup/today";
inline constexpr auto DailyLimited = "daily_popup/limited";
inline constexpr auto DailyCollect = "daily_popup/collect";
inline constexpr auto DailyNextReward = "daily_popup/next_reward";
inline constexpr auto DailyLimitedReward = "daily_popup/limited_reward";
// Like `Appname`, this id has no slash and so no group.
inline constexpr auto PuzzleNew = "puzzle_new";
inline constexpr auto SoftUpdateTitle = "soft_update_popup/title";
inline constexpr auto SoftUpdateDesc = "soft_update_popup/description_panel";
// The button's group lacks the `_popup` that the title and the description have, so these three
// ids cannot be built from one prefix. The ids of the forced update below are split in the same
// way.
inline constexpr auto SoftUpdateUpdBtn = "soft_update/update_button";
inline constexpr auto ForceUpdateTitle = "force_update_popup/title";
inline constexpr auto ForceUpdateDesc = "force_update_popup/description_panel";
inline constexpr auto ForceUpdateUpdBtn = "force_update/update_button";
inline constexpr auto GameplayPuzzleComplete = "gameplay_popup/puzzle_complete";
// This id is also the beginning of the two after it, so a search for it has to match the whole id.
inline constexpr auto GameplayTooltip = "gameplay_popup/tooltip";
inline constexpr auto GameplayTooltipFree = "gameplay_popup/tooltip_free";
inline constexpr auto GameplayTooltipAd = "gameplay_popup/tooltip_ad";
inline constexpr auto GameplayNoHints = "gameplay_popup/no_hints";
inline constexpr auto GameplayResetBtn = "gameplay_popup/reset_button";
inline constexpr auto ConnectionLostTitle = "connection_lost_popup/title";
inline constexpr auto ConnectionLostDesc = "connection_lost_popup/description";
inline constexpr auto ConnectionLostBtn = "connection_lost_popup/reconnect_button";

}  // namespace quillon::LocalizationKeys
