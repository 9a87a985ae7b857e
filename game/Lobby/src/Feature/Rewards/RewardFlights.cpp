/*
 * Builds the pieces that reward animations share: a curve held by three nodes, a step that puts a
 * part at a node, and a glow. A path keeps handles to its nodes, so a caller can still move one
 * after the path is built.
 */
#include "game/Lobby/src/Feature/Rewards/RewardFlights.h"

#include "engine/motion/Spline.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/Theme/Theme.h"

namespace quillon::flights {

steps::BezierPathConfig Path(Node& parent, std::string_view name, Vec2 start, Vec2 middle, Vec2 end) {
    const auto holder = parent.AddChild(std::string(name), {});
    const auto point = [&](const char* pointName, Vec2 at) { return holder->AddChild(pointName, {.offset = at}); };
    steps::BezierPathConfig path{.startPathPoint = point("Start", start),
                                 .middlePathPoint = point("Middle", middle),
                                 .endPathPoint = point("End", end)};
    path.spline = holder->Add<Spline>(Spline::Options{{path.startPathPoint, path.middlePathPoint, path.endPathPoint}});
    return path;
}

// Both ends of the move are the same node, so there is no distance to cover.
BaseAnimationConfig PlaceAt(std::string part, Handle<Node> point) {
    return {std::move(part), steps::MoveConfig{.fromPointTransform = point, .toPointTransform = point}};
}

// Unseen until a step raises its group's alpha; the callers' rotate steps do the turning.
Handle<Node> Shine(Node& parent, float size) {
    const auto shine = parent.AddChild("Shine", {.size = Vec2(size)});
    shine->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0});
    // Inset and softness follow the size: at 440 they are 96.8 and 88.
    theme::Panel(*shine, Placement::Fill(Insets::All(size * 0.22F)),
                 {"Glow", theme::colors::Gold.WithAlpha(0.55F), Corners::Round})
        ->SetSoftness(size * 0.2F);
    const auto rays = theme::Picture(*shine, Placement::Fill(), "lobby/rays");
    rays->SetColor(theme::colors::Gold);
    return shine;
}

}  // namespace quillon::flights
