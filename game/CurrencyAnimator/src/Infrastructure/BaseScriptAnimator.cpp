/*
 * Plays one run of a reward animation: spawns the item, puts every step into one sequence, logs
 * the timing and tidies up at the end. `PrepareAnimation` fills the state that `StopAnimation`
 * later clears, and the sequence itself calls `StopAnimation` when the run is to destroy its item.
 * The object has to be held by a `shared_ptr`, or `shared_from_this` throws.
 */
#include "game/CurrencyAnimator/src/Infrastructure/BaseScriptAnimator.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Sequence.h"
#include "engine/tasks/FrameLoop.h"
#include "game/CurrencyAnimator/src/Infrastructure/StepTweens.h"

namespace quillon {
namespace {

Seconds RealTime() {
    return FrameLoop::Current().Now(TimeMode::Unscaled);
}

std::string_view ToString(AnimationType type) {
    // In the order of `AnimationType`. A kind added there without a name here makes `at` throw.
    constexpr std::array Names{"Move",       "Scale",    "Fade",      "Rotate", "AnimatorTrigger", "Color", "Text",
                               "BezierPath", "Callback", "OuterFade", "Size"};
    return Names.at(static_cast<std::size_t>(type));
}

}  // namespace

Tween BaseScriptAnimator::PrepareAnimation(std::span<const BaseAnimationConfig> configs,
                                           const Template<IScriptableAnimatedItem>& itemPrefab, Node& parent,
                                           const AnimationRun& run) {
    startedAt_ = RealTime();
    // Only the log sees it, so it takes nothing from the game's own source of chance.
    runId_ = Random(Random::FreshSeed()).Guid();
    log::Info("[Animation] Start animation of {}", runId_);

    item_ = itemPrefab.Instantiate(parent);
    item_->Initialize(run.itemSprite, run.rewardDescription);
    // Set before the steps are made, so that it cannot undo a start value that a step applies.
    item_->Transform().SetWorldPosition(run.spawnPosition);

    const Sequence root(parent);
    sequence_ = root.SetOwner(weak_from_this());
    if (run.destroyOnComplete) root.OnComplete([this] { StopAnimation(true); });
    for (const BaseAnimationConfig& step : configs) {
        const Tween animation = GetAnimation(step, *item_, run);
        // Every step is inserted at 0 and waits out its own delay, so steps may overlap: one with
        // a delay of 0.8s and a duration of 0.2s ends at 1s.
        root.Insert(
            0s, animation.SetDelay(step.delay).SetEase(Ease::Linear).SetOwner(weak_from_this()).OnStart([this, &step] {
                LogStart(step);
            }));
    }
    return root;
}

void BaseScriptAnimator::StopAnimation(bool destroySpawnedItem) {
    // Whoever awaits the run resumes within this, and may start another in its place.
    const auto self = shared_from_this();
    // With `destroyOnComplete` this enters the method again from within. The inner call logs the
    // total and clears `startedAt_`, so the outer one does not log it twice.
    sequence_.Complete();
    if (startedAt_) log::Info("[Animation] Total animation time of {}: {:.3f}", runId_, Elapsed());
    startedAt_.reset();
    if (destroySpawnedItem) DestroySpawnedCurrency();
}

void BaseScriptAnimator::LogStart(const BaseAnimationConfig& step) const {
    const AnimationType type = step.GetAnimationType();
    const auto* joint = type == AnimationType::Move || type == AnimationType::Size ? " of " : "_";
    log::Info("{} {:.3f}_Start animation type : {}{}{}", step.componentName, Elapsed(), ToString(type), joint, runId_);
}

void BaseScriptAnimator::DestroySpawnedCurrency() {
    // The handle is emptied first, so a second call finds nothing to destroy.
    if (const auto item = std::exchange(item_, nullptr)) item->Transform().Destroy();
}

double BaseScriptAnimator::Elapsed() const {
    return (RealTime() - startedAt_.value_or(RealTime())).count();
}

}  // namespace quillon
