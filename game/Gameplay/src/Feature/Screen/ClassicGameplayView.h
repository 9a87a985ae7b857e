#pragma once

#include "game/Gameplay/src/Feature/Screen/BaseGameplayView.h"

namespace quillon {

/// The screen of an ordinary level.
class ClassicGameplayView final : public BaseGameplayView {
public:
    static constexpr auto Key = "Popups/GameplayMainPanel";

    explicit ClassicGameplayView(Parts parts) : BaseGameplayView(std::move(parts)) {}
};

Handle<ClassicGameplayView> BuildClassicGameplay(Node& root);

}  // namespace quillon
