#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/CurrencyAnimator/src/Infrastructure/BaseScriptAnimator.h"

namespace quillon {

/// Plays a reward's animation from a list of steps. Each run spawns an item under this component's node.
///
///     co_await animator->RunAnimationAsync({.overridenPropertiesKeys = {{"hintText", steps::TextConfig{"+2"}}},
///                                           .callbacks = {{"hintAppear", [this] { ShowCounter(); }}}});
class ScriptableAnimator final : public Component {
public:
    struct Parts {
        Template<IScriptableAnimatedItem> itemPrefab;
        std::vector<BaseAnimationConfig> configs;
    };

    explicit ScriptableAnimator(Parts parts) : parts_(std::move(parts)) {}

    /// With the run's sequence, once it is built.
    Event<Tween> OnBeforeAnimationPlayed;

    /// Completes the run before it first. Ends with the last step, or as cancelled when the animator dies.
    Task<> RunAnimationAsync(AnimationRun run);

    /// Jumps to the end of the current run, if there is one.
    void StopAnimation(bool destroySpawnedItem);

private:
    void ApplyOverridenKeys(const std::map<std::string, BaseConfig>& overrides);

    Parts parts_;
    std::shared_ptr<BaseScriptAnimator> runner_;
};

}  // namespace quillon
