#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace quillon {

class Text;

/// A count of hints that slides in to catch a reward, ticks up and slides away.
class AnimatedHint final : public Component {
public:
    struct Parts {
        /// What slides. Where it stands at first is where it goes back to.
        Handle<Node> hintContainer;
        Handle<Text> hintCount;
        Seconds hintMoveDuration = 0.35s;
        Seconds scaleDuration = 0.15s;
    };

    explicit AnimatedHint(Parts parts) : parts_(std::move(parts)) {}

    void Initialize(int oldHintCount) { ShowCount(oldHintCount); }
    /// `target` is an anchored position.
    void PlayHintAppearing(Vec2 target);
    void PlayHintRemoving(int newHintCount);

private:
    void Awake() override;
    void OnDisable() override { StopAnimation(); }
    void StopAnimation();
    void ShowCount(int count);

    Parts parts_;
    Tween hintTween_;
    Vec2 startPos_{};
    Vec2 countScale_{1};
};

}  // namespace quillon
