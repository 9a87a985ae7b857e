#pragma once

#include "engine/tasks/CompletionSource.h"
#include "game/GameCommon/src/Infrastructure/Views/AnimatedPopupView.h"
#include "services/consent/IConsentPlatform.h"

namespace quillon {

class Button;

/// The question. The back key dismisses it with no answer.
class ConsentDialogueView final : public AnimatedPopupView {
public:
    struct Parts {
        Handle<Animator> animator;
        Handle<Button> accept;
        Handle<Button> decline;
    };

    explicit ConsentDialogueView(const Parts& parts);

    /// Ends with the first thing that the player does.
    Task<ConsentInteraction> Answer() const { return answer_.GetTask(); }

private:
    void Update() override;

    CompletionSource<ConsentInteraction> answer_;
    Subscriptions clicks_;
};

Handle<ConsentDialogueView> BuildConsentDialogue(Node& root);

}  // namespace quillon
