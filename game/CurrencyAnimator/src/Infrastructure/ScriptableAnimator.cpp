/*
 * Plays an animator's configured steps, one run at a time: a new run first ends the one before,
 * then applies its overrides to the stored steps and hands them to a fresh `BaseScriptAnimator`.
 */
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimator.h"

#include <algorithm>

namespace quillon {
namespace {

struct Override {
    void operator()(steps::SizeConfig& step, const steps::SizeConfig& value) const { step.OverrideSize(value.endSize); }
    void operator()(steps::TextConfig& step, const steps::TextConfig& value) const {
        step.OverrideString(value.textString);
    }
    void operator()(steps::BezierPathConfig& step, const steps::BezierPathConfig& value) const {
        // Moves the path's nodes at once; the step's own fields stay as they are.
        step.OverridePath(value.OverridenStartPathVectorPoint, value.OverridenMiddlePathVectorPoint,
                          value.OverridenEndPathVectorPoint);
    }

    /// No other kind of step can be changed, and none by a value of another kind.
    void operator()(auto&, const auto&) const {}
};

}  // namespace

Task<> ScriptableAnimator::RunAnimationAsync(AnimationRun run) {
    StopAnimation(false);
    // The local copy keeps this run's animator alive while it is awaited, even if a newer run
    // takes over `runner_`.
    const auto runner = runner_ = std::make_shared<BaseScriptAnimator>();
    ApplyOverridenKeys(run.overridenPropertiesKeys);

    const Tween sequence = runner->PrepareAnimation(parts_.configs, parts_.itemPrefab, GetNode(), run);
    OnBeforeAnimationPlayed.Raise(sequence);
    // Taken before a sequence of no length is completed by hand, so the wait is in place when it
    // ends.
    const Task<> played = sequence;
    if (sequence.Duration() == 0s) sequence.Complete();
    co_await played;
}

void ScriptableAnimator::StopAnimation(bool destroySpawnedItem) {
    if (runner_) runner_->StopAnimation(destroySpawnedItem);
}

void ScriptableAnimator::ApplyOverridenKeys(const std::map<std::string, BaseConfig>& overrides) {
    for (const auto& [key, value] : overrides) {
        // Only the first step with the key is changed; later ones that share it keep their values.
        const auto step = std::ranges::find_if(parts_.configs, [&key](const BaseAnimationConfig& config) {
            return config.overrideProperties && config.overridenKey == key;
        });
        if (!key.empty() && step != parts_.configs.end()) std::visit(Override(), step->config, value);
    }
}

}  // namespace quillon
