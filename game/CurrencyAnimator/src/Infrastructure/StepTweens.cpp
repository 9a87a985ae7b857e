/*
 * Turns one configured step of a reward's animation into a tween. GetAnimation handles the two
 * kinds of step that need no part of the spawned item, callbacks and outer fades, then finds the
 * named part and lets PartTween choose the tween by the config's type. Where a part, component or
 * callback is missing the result is an empty Tween, not an error. Delays are not applied here, so
 * what must wait for the step's start goes into OnStart.
 */
#include "game/CurrencyAnimator/src/Infrastructure/StepTweens.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/text/Text.h"

namespace quillon {
namespace {

// The first component of that name wins when names repeat.
Handle<Node> FindPart(const IScriptableAnimatedItem& item, const std::string& name) {
    const auto found = std::ranges::find(item.Components(), name, &ComponentData::name);
    return found == item.Components().end() ? nullptr : found->component;
}

/// Does something when its step starts, and then only takes its time.
Tween Moment(SceneObject& owner, Seconds duration, std::function<void()> action) {
    return tween::Wait(duration).SetOwner(owner).OnStart(std::move(action));
}

// The starting alpha is set when the step starts, not when the tween is built, so a delayed fade
// leaves the part as it looks until then. A part with both a Graphic and a CanvasGroup fades the
// Graphic alone.
Tween FadeOf(const Node& part, float from, float to, Seconds duration) {
    const auto fade = [&](auto& target) {
        return tween::Fade(target, to, duration).OnStart([&target, from] { target.SetAlpha(from); });
    };
    if (const auto graphic = part.Get<Graphic>()) return fade(*graphic);
    const auto group = part.Get<CanvasGroup>();
    return group ? fade(*group) : Tween();
}

/// The steps that act on a part of the spawned item.
struct PartTween {
    Tween operator()(const steps::MoveConfig& move) const {
        const auto [from, to] = move.GetValues();
        return tween::Move(part, to, duration).From(from);
    }

    Tween operator()(const steps::ScaleConfig& scale) const {
        // A punch takes toPoint as its strength and ignores fromPoint.
        if (scale.isPunchScale) return tween::PunchScale(part, scale.toPoint, duration, 10, 1);
        return tween::Scale(part, scale.toPoint, duration).From(scale.fromPoint);
    }

    Tween operator()(const steps::FloatConfig& fade) const {
        return FadeOf(part, fade.fromPoint, fade.toPoint, duration);
    }

    Tween operator()(const steps::RotateConfig& rotate) const {
        return tween::RotateShortest(part, rotate.toPoint, duration).From(rotate.fromPoint);
    }

    Tween operator()(const steps::AnimationConfig& trigger) const {
        const auto animator = part.Get<Animator>();
        if (!animator) return {};
        // The trigger's name is held by reference and read at the start, so the step's config must
        // still exist then.
        return Moment(*animator, duration, [animator, &trigger] { animator->SetTrigger(trigger.animationName); });
    }

    Tween operator()(const steps::ColorConfig& color) const {
        const auto graphic = part.Get<Graphic>();
        return graphic ? tween::Tint(*graphic, color.endColor, duration).From(color.startColor) : Tween();
    }

    Tween operator()(const steps::TextConfig& text) const {
        const auto label = part.Get<Text>();
        return label ? Moment(*label, duration, [label, &text] { label->SetText(text.textString); }) : Tween();
    }

    Tween operator()(const steps::BezierPathConfig& path) const {
        // This changes the spline itself while the tween is being built. A false flag does not
        // turn a linear spline back.
        if (path.isLinear) path.spline->SetLinear(true);
        const SplineWalker::Journey journey{path.spline, duration, path.lookAtMode, path.travelMode};
        // The capture binds the node, not this PartTween, which is a temporary and gone before the
        // step starts. The journey is captured by value for the same reason.
        return Moment(part, duration, [&walked = part, journey] {
            // A walker left by an earlier path step on the same part is used again.
            auto walker = walked.Get<SplineWalker>();
            if (!walker) walker = walked.Add<SplineWalker>();
            walker->Walk(journey);
            // The tween itself only waits; the walker does the moving. This first advance covers
            // the frame in which the step starts.
            walker->Advance(FrameLoop::Current().Delta());
        });
    }

    Tween operator()(const steps::SizeConfig& size) const { return tween::Resize(part, size.endSize, duration); }
    // GetAnimation deals with these two before it visits, but std::visit needs an overload for
    // each alternative.
    Tween operator()(const steps::CallbackConfig&) const { return {}; }
    Tween operator()(const steps::OuterFadeConfig&) const { return {}; }

    Node& part;
    Seconds duration;
};

}  // namespace

Tween GetAnimation(const BaseAnimationConfig& step, const IScriptableAnimatedItem& item, const AnimationRun& run) {
    if (const auto* callback = std::get_if<steps::CallbackConfig>(&step.config)) {
        const auto found = run.callbacks.find(callback->callbackName);
        // An empty function counts as a missing callback, so the step takes no time either way.
        if (found == run.callbacks.end() || !found->second) return {};
        return tween::Wait(step.duration).OnStart(found->second);
    }
    // The name is looked up in the config's own item, not in the one this run spawned.
    if (const auto* fade = std::get_if<steps::OuterFadeConfig>(&step.config)) {
        const auto& outer = fade->scriptableAnimatedItem;
        const auto part = outer ? FindPart(*outer, step.componentName) : nullptr;
        return part ? FadeOf(*part, fade->fromPoint, fade->toPoint, step.duration) : Tween();
    }
    const auto part = FindPart(item, step.componentName);
    return part ? std::visit(PartTween{*part, step.duration}, step.config) : Tween();
}

}  // namespace quillon
