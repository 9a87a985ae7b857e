#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class Animator;

/// The curtain. It catches every press for as long as it lives, and its tasks end as cancelled when it dies.
class LevelLoadingPopupView final : public Component, public IPopupView<> {
public:
    static constexpr auto Key = "Popups/LevelLoadingPopup";
    /// The animator's trigger, and the state that this starts.
    static constexpr auto CloseProperty = "Close";
    /// After this long the screen below changes, so the curtain must be down by then.
    static constexpr Seconds DropTime = 200ms;

    struct Parts {
        /// Disabled at first. Its first state drops the curtain.
        Handle<Animator> animator;
    };

    explicit LevelLoadingPopupView(Parts parts) : parts_(std::move(parts)) {}

    Task<> DropAsync();
    Task<> LiftAsync();

private:
    Parts parts_;
};

Handle<LevelLoadingPopupView> BuildLevelLoadingPopup(Node& root);

}  // namespace quillon
