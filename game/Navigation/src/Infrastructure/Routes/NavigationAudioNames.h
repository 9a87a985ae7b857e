/*
 * Holds the audio paths for opening and closing a general popup.
 */
#pragma once

namespace quillon::NavigationAudioNames {

inline constexpr auto GeneralPopupOpen = "AudioFiles/general_popup_open";
inline constexpr auto GeneralPopupClose = "AudioFiles/general_popup_close";

}  // namespace quillon::NavigationAudioNames
