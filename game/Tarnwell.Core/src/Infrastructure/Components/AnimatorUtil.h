#pragma once

#include <string>
#include <utility>

#include "engine/motion/Animator.h"

namespace quillon {

/// Lets a template wire a callback to an animator's parameter.
class AnimatorUtil final : public Component {
public:
    struct Parts {
        Handle<Animator> animator;
        std::string AniamtorIntFieldName;
    };

    explicit AnimatorUtil(Parts parts) : parts_(std::move(parts)) {}

    void SetInteger(int value) { parts_.animator->SetInteger(parts_.AniamtorIntFieldName, value); }
    void SetTrigger(const std::string& value) { parts_.animator->SetTrigger(value); }

private:
    Parts parts_;
};

}  // namespace quillon
