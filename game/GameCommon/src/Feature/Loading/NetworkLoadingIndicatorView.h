/*
 * Turns the spinner a little each frame, at an angle worked out from the frame loop's clock.
 */
#pragma once

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tasks/FrameLoop.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

class NetworkLoadingIndicatorView final : public Component, public IPopupView<> {
public:
    static constexpr auto Key = "NetworkLoadingIndicator/NetworkLoadingIndicatorPopup";

    struct Parts {
        Handle<Node> spinner;
    };

    explicit NetworkLoadingIndicatorView(Parts parts) : parts_(std::move(parts)) {}

private:
    // One full turn takes two seconds.
    static constexpr double DegreesPerSecond = 180;

    void Update() override {
        // Taken from the time itself and not summed up per frame, so slow frames cause no drift.
        const double degrees = FrameLoop::Current().Now().count() * DegreesPerSecond;
        // Reduced while still a double, as a float would lose precision at large angles. At 3.5 s,
        // 630 degrees become 270.
        parts_.spinner->SetRotation(static_cast<float>(std::fmod(degrees, 360)));
    }

    Parts parts_;
};

Handle<NetworkLoadingIndicatorView> BuildNetworkLoadingIndicator(Node& root);

}  // namespace quillon
