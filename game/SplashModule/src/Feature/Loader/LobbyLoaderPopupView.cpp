/*
 * Passes progress to the bar and its number, and plays the closing state to its end.
 */
#include "game/SplashModule/src/Feature/Loader/LobbyLoaderPopupView.h"

#include <fmt/format.h>

#include "engine/motion/Animator.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace quillon {

void LobbyLoaderPopupView::SetProgressBarValue(float value) {
    parts_.progressBar->SetValue(value);
    // Reads the value back from the slider, so the number matches what the bar holds. The cast
    // cuts the fraction: 0.979 shows 97%.
    parts_.progressText->SetText(fmt::format("{}%", static_cast<int>(parts_.progressBar->Value() * 100)));
}

Task<> LobbyLoaderPopupView::Close() {
    parts_.animator->SetTrigger(CloseProperty);
    co_await parts_.animator->WaitForEnd(CloseProperty);
}

}  // namespace quillon
