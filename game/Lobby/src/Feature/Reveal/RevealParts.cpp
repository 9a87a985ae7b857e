/*
 * Adds the light and the brush of a reveal to a given node. The light comes back as handles for
 * the caller to animate, the brush as finished tracks for the caller's clip.
 */
#include "game/Lobby/src/Feature/Reveal/RevealParts.h"

#include <algorithm>

#include "game/Theme/Theme.h"

namespace quillon {

RevealLight AddRevealLight(Node& container) {
    using namespace theme::colors;
    const auto light = container.AddChild("Light");
    theme::Panel(*light, Placement::Fill(Insets::All(-40)), {"Glow", Gold.WithAlpha(0.6F), 200})->SetSoftness(130);
    // The anchors span 2.3 times the container's size, centred on it.
    const auto rays = theme::Picture(*light, {.anchor = {.min = Vec2(-0.65F), .max = Vec2(1.65F)}}, "lobby/rays");
    rays->SetColor(Gold);
    return {.group = light->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0}), .rays = rays->GetNode()};
}

std::vector<Track> AddRevealBrush(Node& picture, Seconds start, Seconds end) {
    // The pivot, near the lower left corner, is the point that follows the path, and the brush
    // tilts and grows about it.
    const auto brush = theme::Picture(picture, {.size = Vec2(300), .pivot = Vec2(0.08F)}, "lobby/brush");
    constexpr int Strokes = 6;
    Keyframes<Vec2> path;
    Keyframes<float> tilt;
    for (int stroke = 0; stroke <= Strokes; ++stroke) {
        const float along = static_cast<float>(stroke) / Strokes;
        const float side = stroke % 2 == 0 ? 1 : -1;
        // The same offset on both axes moves the brush along the wave's front, and it is widest
        // halfway, where the front is longest. Stroke 2 lies at (0.6, 0.93), and stroke 3 at (0.5,
        // 0.5) - 0.4 = (0.1, 0.1).
        const float reach = 0.8F * std::min(along, 1 - along);
        // The last stroke ends 0.25s early, which is the time the brush takes to shrink away.
        const Seconds time = start + (end - start - 0.25s) * along;
        path.push_back({time, Vec2(along, 1 - along) + side * reach, Ease::InOutSine});
        tilt.push_back({time, side * 14, Ease::InOutSine});
    }
    const Handle<Node> node = brush->GetNode();
    node->SetScale(0);
    const auto anchorAt = [](Node& moved, Vec2 point) { moved.SetAnchors(point, point); };
    return {Track(node, std::move(path), &Node::AnchorMin, anchorAt), track::Rotation(node, std::move(tilt)),
            track::Scale(
                node, {{start - 0.1s, 0}, {start + 0.1s, 1, Ease::OutBack}, {end - 0.25s, 1}, {end, 0, Ease::InBack}})};
}

}  // namespace quillon
