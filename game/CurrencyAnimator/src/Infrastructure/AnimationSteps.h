#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/geometry/Color.h"
#include "engine/motion/Ease.h"
#include "engine/motion/SplineWalker.h"
#include "game/CurrencyAnimator/src/Infrastructure/ScriptableAnimatedItem.h"

namespace quillon {

/// The values of each kind of step. A start value is applied as soon as the run begins, but for a fade's, which waits
/// for its step.
namespace steps {

/// In the world. A node, where there is one, stands in for the point.
struct MoveConfig {
    Handle<Node> fromPointTransform, toPointTransform;
    Vec2 fromPoint{}, toPoint{};

    std::pair<Vec2, Vec2> GetValues() const {
        return {fromPointTransform ? fromPointTransform->WorldPosition() : fromPoint,
                toPointTransform ? toPointTransform->WorldPosition() : toPoint};
    }
};

struct ScaleConfig {
    Vec2 fromPoint{1}, toPoint{1};
    /// Kicks the scale by `toPoint` and lets it swing back.
    bool isPunchScale = false;
};

/// The alpha of a part's graphic, or else of its group.
struct FloatConfig {
    float fromPoint = 0, toPoint = 0;
};

/// Degrees, by the shortest way.
struct RotateConfig {
    float fromPoint = 0, toPoint = 0;
};

/// A trigger of the part's animator.
struct AnimationConfig {
    std::string animationName;
};

struct ColorConfig {
    Color startColor, endColor;
};

struct TextConfig {
    std::string textString;

    void OverrideString(std::string text) { textString = std::move(text); }
};

struct BezierPathConfig {
    Handle<Spline> spline;
    LookAtMode lookAtMode = LookAtMode::None;
    TravelMode travelMode = TravelMode::Once;
    /// The nodes that carry the spline's points.
    Handle<Node> startPathPoint, middlePathPoint, endPathPoint;
    bool isLinear = false;
    /// All that an override holds: where in the world to move those nodes.
    std::optional<Vec2> OverridenStartPathVectorPoint, OverridenMiddlePathVectorPoint, OverridenEndPathVectorPoint;

    void OverridePath(std::optional<Vec2> startPos, std::optional<Vec2> middlePos, std::optional<Vec2> endPos) const {
        if (startPos) startPathPoint->SetWorldPosition(*startPos);
        if (middlePos) middlePathPoint->SetWorldPosition(*middlePos);
        if (endPos) endPathPoint->SetWorldPosition(*endPos);
    }
};

struct CallbackConfig {
    std::string callbackName;
};

/// A fade of a part of another item.
struct OuterFadeConfig {
    Handle<OuterScriptableAnimatedItem> scriptableAnimatedItem;
    float fromPoint = 0, toPoint = 0;
};

struct SizeConfig {
    Vec2 endSize{};

    void OverrideSize(Vec2 newSize) { endSize = newSize; }
};

}  // namespace steps

enum class AnimationType {
    Move,
    Scale,
    Fade,
    Rotate,
    AnimatorTrigger,
    Color,
    Text,
    BezierPath,
    Callback,
    OuterFade,
    Size
};

/// In the order of `AnimationType`.
using BaseConfig = std::variant<steps::MoveConfig, steps::ScaleConfig, steps::FloatConfig, steps::RotateConfig,
                                steps::AnimationConfig, steps::ColorConfig, steps::TextConfig, steps::BezierPathConfig,
                                steps::CallbackConfig, steps::OuterFadeConfig, steps::SizeConfig>;

/// One step of a reward animation: `{"Icon", steps::FloatConfig{1, 0}, 0.8s, 0.2s}`.
struct BaseAnimationConfig {
    std::string componentName;
    BaseConfig config;
    /// From the start of the run, not from the step before.
    Seconds delay{};
    Seconds duration{};
    /// Under this key a run may replace the step's path, size or text, but only while `overrideProperties` is set.
    std::string overridenKey;
    bool overrideProperties = false;
    /// A note for the animator's author: every step is played at an even pace.
    Ease ease = Ease::Linear;

    AnimationType GetAnimationType() const { return static_cast<AnimationType>(config.index()); }
};

}  // namespace quillon
