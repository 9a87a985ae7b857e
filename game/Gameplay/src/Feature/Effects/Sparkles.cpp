/*
 * Spreads icons evenly on a circle, large and small in turn, under one group that starts
 * transparent.
 */
#include "game/Gameplay/src/Feature/Effects/Sparkles.h"

#include "game/Theme/Look.h"
#include "game/Theme/Pictures.h"

namespace quillon {

Handle<CanvasGroup> AddSparkles(Node& parent, int count, float radius, float size) {
    const auto ring = parent.AddChild("Sparkles", {});
    for (int index = 0; index < count; ++index) {
        const bool small = index % 2 == 1;
        // With 12 sparkles of radius 250 and size 70, they stand 30 degrees apart from 15 degrees
        // on; the odd ones are 42 in size and sit at 212.5.
        const Affine turn = Affine::From({}, 15 + 360.0F * index / count, Vec2(small ? 0.85F : 1));
        theme::Icon(*ring, {.size = Vec2(small ? 0.6F * size : size), .offset = turn * Vec2(0, radius)}, "sparkle",
                    theme::colors::Gold);
    }
    return ring->Add<CanvasGroup>(CanvasGroup::Options{.alpha = 0});
}

}  // namespace quillon
