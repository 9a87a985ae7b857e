#pragma once

#include "engine/motion/Animator.h"
#include "game/Lobby/src/Infrastructure/Tutorial/GlobalLobbyTutorialModel.h"
#include "game/Navigation/src/Infrastructure/Presenters/IPopupView.h"

namespace quillon {

/// Dims the lobby, and lights up one part of it after another with a few words.
class HardTextLobbyTutorialView final : public Component, public IPopupView<> {
public:
    using Step = GlobalLobbyTutorialModel::HardTextTutorialStep;

    static constexpr auto Key = "Popups/TutorialContentLayout";
    /// The animator's triggers, from `Step1` to `Close`.
    static constexpr std::array Triggers{"toStep1", "toStep2", "toStep3", "toClose"};

    struct Parts {
        Handle<Animator> animator;
        Handle<Node> topMaskRect;
    };

    explicit HardTextLobbyTutorialView(Parts parts) : parts_(std::move(parts)) {}

    void PlayStep(Step step) const {
        if (step != Step::None) parts_.animator->SetTrigger(Triggers.at(static_cast<std::size_t>(step) - 1));
    }

    /// Brings the mask level with the lobby.
    void AdjustTopMaskRectPosition(const Node& alignedTransform) const {
        parts_.topMaskRect->SetWorldPosition(
            {parts_.topMaskRect->WorldPosition().x, alignedTransform.WorldPosition().y});
    }

private:
    Parts parts_;
};

Handle<HardTextLobbyTutorialView> BuildHardTextLobbyTutorial(Node& root);

}  // namespace quillon
