/*
 * Defines the constant routes that callers hand to INavigation, built as scenes or popups by two
 * factory functions of Route. The path is more than a label: the base presenter passes it to the
 * crash manager on opening, and GetPreviousWindow returns it. BindRoute uses the route's ToString
 * as the container id, so a new route also needs a presenter bound under that id.
 */
#pragma once

#include "game/Navigation/src/Infrastructure/Routes/Route.h"

/// Every window of the game.
namespace quillon::NavigationRoutes {

inline constexpr Route EmptyScene = Route::Scene("Empty");
// A scene in spite of the "Popup" in its path: the kind comes from the factory function and not
// from the text.
inline constexpr Route LobbyScene = Route::Scene("Lobby Popup");
inline constexpr Route GameplayScene = Route::Scene("Gameplay Scene");
inline constexpr Route TutorialGameplay = Route::Scene("Tutorial gameplay");

// The popups start here. With default options they close when a scene route opens;
// NavigateOptions::dontDestroyOnSceneLoad keeps one open.
inline constexpr Route LevelLoadingPopup = Route::Popup("Level Loading Popup");
inline constexpr Route LobbyGallery = Route::Popup("Lobby Gallery Popup");
inline constexpr Route LobbyPuzzleImprovePopup = Route::Popup("Lobby Puzzle Improve Popup");
inline constexpr Route LobbyPuzzlePreview = Route::Popup("Lobby Puzzle Preview Popup");
inline constexpr Route AskPopup = Route::Popup("Ask Popup");
// This path does not end in "Popup", so that ending cannot serve to recognise popup routes.
inline constexpr Route HardTextLobbyTutorial = Route::Popup("Lobby hard text tutorial");
inline constexpr Route SettingPopup = Route::Popup("Setting Popup");
inline constexpr Route LanguagePopup = Route::Popup("Language Popup");
inline constexpr Route CompleteTutorialPopup = Route::Popup("Complete Tutorial Popup");
inline constexpr Route InteractablePopup = Route::Popup("Interactable Popup");
inline constexpr Route AdLoadingPopup = Route::Popup("Ad Loading Popup");
// The path has the plural "Puzzles" and the spelling "Popup", while the constant has the singular
// and "PopUp".
inline constexpr Route UnlockedPuzzlePopUp = Route::Popup("Unlocked Puzzles Popup");
inline constexpr Route ReceiveNewPuzzlePopUp = Route::Popup("Receive New Puzzle Popup");
inline constexpr Route CompletePuzzlePopup = Route::Popup("Complete Puzzle Popup");
inline constexpr Route EarningHintsPopup = Route::Popup("Earning Hints Popup");
inline constexpr Route ColorEmojiPopup = Route::Popup("Color Emoji Popup");
inline constexpr Route LobbyLevelCompletePopup = Route::Popup("Lobby Level Complete Popup");
inline constexpr Route LobbyRewardPopup = Route::Popup("Lobby Reward Popup");
inline constexpr Route DailyRewardPopup = Route::Popup("Daily Reward Popup");
// Also a popup route, though its path is a single word without "Popup".
inline constexpr Route IconContainer = Route::Popup("IconContainer");
inline constexpr Route LobbyLoading = Route::Popup("Lobby Loading Popup");
// A route of its own beside the plain update popup, so the limit of one opening per route does not
// keep the two from being open together.
inline constexpr Route ForceUpdatePopup = Route::Popup("Force Update Popup");
inline constexpr Route UpdatePopup = Route::Popup("Update Popup");
inline constexpr Route ConnectionErrorPopup = Route::Popup("Connection Error Popup");
inline constexpr Route SaveErrorPopup = Route::Popup("Save Error Popup");

}  // namespace quillon::NavigationRoutes
