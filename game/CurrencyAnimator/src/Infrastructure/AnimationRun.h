#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/CurrencyAnimator/src/Infrastructure/AnimationSteps.h"

namespace quillon {

namespace ScriptableAnimatorConstants {

/// Where to spawn an item whose steps place it.
inline constexpr Vec2 DummyPosition{0, 2000};

}  // namespace ScriptableAnimatorConstants

/// What a caller gives to one run of a reward animation.
struct AnimationRun {
    /// By a step's key. They stay in force for later runs.
    std::map<std::string, BaseConfig> overridenPropertiesKeys;
    /// By the name in a `CallbackConfig`.
    std::map<std::string, std::function<void()>> callbacks;
    Vec2 spawnPosition = ScriptableAnimatorConstants::DummyPosition;
    Sprite itemSprite;
    std::optional<std::string> rewardDescription;
    bool destroyOnComplete = true;
};

}  // namespace quillon
