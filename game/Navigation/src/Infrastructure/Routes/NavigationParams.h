/*
 * Names the parameters that a route can carry, so that the code opening a window and its presenter
 * agree on the text. NavigationRoutePresenter::GetRouteParameter looks a value up by that text,
 * and a key that was not passed gives the default without an error.
 */
#pragma once

/// The keys of `RouteParameters`.
namespace quillon::NavigationParams {

// The text differs from the constant's name here, and again in LastRecords, so use the constant
// and not a literal made from its name.
inline constexpr auto GoToUrlKey = "GoToLink";
inline constexpr auto LoadingRoute = "LoadingRoute";
inline constexpr auto Parameters = "Parameters";
inline constexpr auto Action = "Action";
inline constexpr auto WaitRoute = "WaitRoute";
inline constexpr auto TransitionFrom = "TransitionFrom";
inline constexpr auto TransitionTo = "TransitionTo";
inline constexpr auto Win = "Win";
inline constexpr auto CurrentDay = "CurrentDay";
inline constexpr auto LastRecords = "Records";
inline constexpr auto SceneName = "SceneName";
inline constexpr auto LevelId = "LevelId";
// A literal "PuzzleId" would not match this key, and the reader would get its default.
inline constexpr auto PuzzleId = "LobbyPuzzleId";
inline constexpr auto Difficulty = "Difficulty";
inline constexpr auto TotalPuzzleLevelsCount = "TotalPuzzleLevelsCount";
inline constexpr auto TutorialImprovedPuzzleData = "TutorialImprovedPuzzleData";
inline constexpr auto UpdateLobbyAfterGame = "UpdateLobbyAfterGame";
inline constexpr auto PuzzleType = "PuzzleType";
inline constexpr auto AdLoadingSource = "AdLoadingSource";
inline constexpr auto AskPopupTitle = "AskPopupTitle";
inline constexpr auto AskPopupDesc = "AskPopupDesc";
inline constexpr auto AskPopupQuestion = "AskPopupQuestion";
inline constexpr auto AnimationPopupData = "AnimationPopupData";
inline constexpr auto EarningPopupData = "EarningPopupData";
inline constexpr auto SentTransform = "SentTransform";
inline constexpr auto SaveFailure = "SaveFailure";
inline constexpr auto DataFolder = "DataFolder";
inline constexpr auto AtLaunch = "AtLaunch";
// Written with a capital "U", unlike "AnimationPopupData" and "EarningPopupData".
inline constexpr auto DailyPopUpData = "DailyPopUpData";

/// No key: the resource path of the language list.
inline constexpr auto CollectionsFolderPath = "Collections/LanguageCollection";

}  // namespace quillon::NavigationParams
