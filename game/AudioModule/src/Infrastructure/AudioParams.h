/*
 * Gives each sound's resource path a name for the code that plays it. SoundsTest also reads these
 * paths, as text, with a pattern that takes lower-case letters, digits, hyphens and underscores
 * after the folder. A path with any other character would be cut short there and looked up under
 * the wrong key.
 */
#pragma once

namespace quillon::AudioParams {

// The resource path of every sound.

inline constexpr auto Tap = "Audio/qn-tap";
inline constexpr auto Popup = "Audio/qn-popup";
inline constexpr auto ColorFinalPiece = "Audio/qn-color-final-piece-wholesound";
inline constexpr auto PolyWrong = "Audio/qn-skip-piece";
inline constexpr auto PolyBoardPlace = "Audio/qn-place-final";
inline constexpr auto Clue = "Audio/qn-clue";
// ImproveTitleSound has the same path, so both names lead to one cached clip, and the sound tests
// measure it once.
inline constexpr auto LevelCompleted = "Audio/qn-title-puzzle-complete-wholesound";
inline constexpr auto Improve = "Audio/qn-improve-pic-wholesound";
inline constexpr auto ColorReset = "Audio/qn-reset2";
// The sound tests treat this one as music, a loop of at least 30 seconds. The others must stay
// under 4 seconds.
inline constexpr auto GameplayBackground = "Audio/qn-back4";
inline constexpr auto PolyTablePlace = "Audio/qn-move-piece-bottom";
inline constexpr auto LobbyOpen = "Audio/qn-lobby2";
inline constexpr auto PolyTake = "Audio/qn-take2";
inline constexpr auto Transition = "Audio/qn-tile-transition";
inline constexpr auto ImproveTitleSound = "Audio/qn-title-puzzle-complete-wholesound";
inline constexpr auto NewPicture = "Audio/qn-new-pictures-in-lobby";
inline constexpr auto NewPictureUnlock = "Audio/qn-new-pictures-unlock";
inline constexpr auto PictureCompleted = "Audio/qn-picture-complete";
inline constexpr auto ProgressBarFill = "Audio/qn-progress-bar-fill";
inline constexpr auto PuzzleNotification = "Audio/qn-puzzle-notification";
inline constexpr auto PuzzlePieceReceive = "Audio/qn-puzzle-piece-recieve";
// Here the words are joined by underscores, and the sound tests check by name that their pattern
// still finds it.
inline constexpr auto ImprovePictureCompleted = "Audio/qn_final_pic_ending";
inline constexpr auto ColorEmoji = "Audio/qn-emoji-0";
inline constexpr auto DailySmallReward = "Audio/qn-daily-calendar-awards";
inline constexpr auto DailyLastReward = "Audio/qn-daily-calendar-final-award";
inline constexpr auto DailyLimitedUnlock = "Audio/qn-limited-pic-popup-appearance";
inline constexpr auto FlightPieceOfPicture = "Audio/qn-flight-piece-of-picture-to-big-one";
inline constexpr auto GiftBox = "Audio/qn-award-present";

}  // namespace quillon::AudioParams
