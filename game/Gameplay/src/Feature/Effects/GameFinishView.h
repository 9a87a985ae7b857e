#pragma once

#include <memory>
#include <string>

#include "engine/ui/text/Text.h"
#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

class IL12;

/// The confetti and the banner of a won level.
class GameFinishView final : public BaseView {
public:
    struct Parts {
        /// Plays from its start whenever it is switched on.
        Handle<Node> particles;
        Handle<Text> winText;
        /// How long the celebration takes, the shade's fading out included.
        int delayInMilliseconds = 3000;
    };

    explicit GameFinishView(Parts parts) : parts_(std::move(parts)) {}
    void Inject(const std::shared_ptr<IL12>& l12);

    int DelayInMilliseconds() const { return parts_.delayInMilliseconds; }
    void ShowParticles() const { parts_.particles->SetActive(true); }
    void HideParticles() const { parts_.particles->SetActive(false); }
    void SetLocalization(std::string win) const { parts_.winText->SetText(std::move(win)); }

private:
    Parts parts_;
};

/// `root` covers the screen. Everything has faded after two and a half seconds.
Handle<GameFinishView> BuildGameFinish(Node& root);

}  // namespace quillon
