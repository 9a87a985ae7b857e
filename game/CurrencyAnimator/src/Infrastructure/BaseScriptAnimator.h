#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "game/CurrencyAnimator/src/Infrastructure/AnimationRun.h"

namespace quillon {

/// One run of a reward animation: its item, and one sequence in which every step waits for its own delay.
class BaseScriptAnimator : public std::enable_shared_from_this<BaseScriptAnimator> {
public:
    /// Spawns the item under `parent` and sets the sequence going. The steps must outlive the run.
    Tween PrepareAnimation(std::span<const BaseAnimationConfig> configs,
                           const Template<IScriptableAnimatedItem>& itemPrefab, Node& parent, const AnimationRun& run);

    /// Jumps to the end. A run that destroys its item on completion does so then, whatever is asked here.
    void StopAnimation(bool destroySpawnedItem = false);

private:
    void LogStart(const BaseAnimationConfig& step) const;
    void DestroySpawnedCurrency();
    double Elapsed() const;

    Tween sequence_;
    Handle<IScriptableAnimatedItem> item_;
    /// In real time, until the run has been stopped.
    std::optional<Seconds> startedAt_;
    std::string runId_;
};

}  // namespace quillon
