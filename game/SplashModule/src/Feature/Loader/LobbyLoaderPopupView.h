#pragma once

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Animator;
class Slider;
class Text;

/// The loading screen. It catches every press until it begins to close.
class LobbyLoaderPopupView final : public Component, public IPopupView<> {
public:
    static constexpr auto Key = "Splash/LobbyLoaderPopup";
    /// The animator's trigger, and the state that this starts.
    static constexpr auto CloseProperty = "close";

    struct Parts {
        Handle<Slider> progressBar;
        Handle<Text> progressText;
        Handle<Animator> animator;
    };

    explicit LobbyLoaderPopupView(Parts parts) : parts_(std::move(parts)) {}

    /// From 0 to 1. The text never rounds up.
    void SetProgressBarValue(float value);
    /// Ends with the closing animation, or as cancelled when the view dies first.
    Task<> Close();

private:
    Parts parts_;
};

Handle<LobbyLoaderPopupView> BuildLobbyLoaderPopup(Node& root);

}  // namespace quillon
