#pragma once

#include "engine/motion/Animator.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/controls/Button.h"
#include "game/GameCommon/src/Infrastructure/Views/ClickableTextView.h"

namespace quillon {

using ClickableText = ClickableTextView;

/// A policy text with one button that accepts it. The consent flow does not use it.
class GDPRView final : public Component {
public:
    /// The animator's trigger, and the state that this starts. The animator leaves that state by itself.
    static constexpr auto Transition = "Transition";

    struct Parts {
        Handle<Button> acceptButton;
        Handle<ClickableText> policyText;
        Handle<Animator> animator;
    };

    explicit GDPRView(Parts parts) : parts_(std::move(parts)) {}

    /// Once the transition is over.
    Event<> OnAcceptClicked;
    /// True for the text's first link.
    Event<bool> OnTextClicked;

private:
    void Start() override {
        subscriptions_ += parts_.acceptButton->OnClick.Subscribe([this] { UserAcceptPolicy().Detach(); });
        subscriptions_ +=
            parts_.policyText->OnTextClicked.Subscribe([this](bool first) { OnTextClicked.Raise(first); });
    }

    Task<> UserAcceptPolicy() {
        parts_.animator->SetTrigger(Transition);
        co_await WaitWhile([this] { return parts_.animator->StateName() == Transition; });
        OnAcceptClicked.Raise();
    }

    Parts parts_;
    Subscriptions subscriptions_;
};

}  // namespace quillon
