/*
 * Draws a tile in four layers, each over the one before: groove, lip, face and glint.
 */
#include "game/Gameplay/src/Feature/Pieces/TileRelief.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "game/Theme/Look.h"

namespace quillon {

void TileRelief::Draw(DrawList& list, Color color) {
    // Also guards the division below.
    if (Alpha() <= 0) return;
    // Leaves only the fade from outside: with an own alpha of 0.5 and a passed alpha of 0.25, it
    // is 0.5. The own alpha instead mixes the groove colour into the fill.
    const Color fade = Color::White.WithAlpha(color.a / Alpha());
    const Rect square = GetNode().LocalRect().Inset(Insets::All(Reach));
    const auto part = [&](Vec2 from, Vec2 to) { return Rect{square.At(from), square.At(to)}; };
    const float radius = square.Width() * 0.18F;

    const Color groove = Lerp(fill_, color.WithAlpha(1), Alpha());
    // A little shaded, so that a white outline shows around a white piece too.
    const Color face = Lerp(fill_, theme::colors::Ink, 0.07F);
    const Color lip = Lerp(fill_, Lerp(theme::colors::Ink, Color::Black, 0.5F), 0.26F);
    list.AddShape(square, {.fill = groove}, fade);
    list.AddShape(part({0.05F, 0.04F}, {0.95F, 0.6F}), {.radius = radius, .fill = lip}, fade);
    // Starts at 0.14 of the height where the lip starts at 0.04, so a tenth of the square's height
    // of lip stays visible.
    list.AddShape(part({0.05F, 0.14F}, {0.95F, 0.95F}),
                  {.radius = radius, .fill = Lerp(face, Color::White, 0.14F), .bottomFill = face}, fade);
    list.AddShape(part({0.18F, 0.75F}, {0.44F, 0.84F}),
                  {.radius = Corners::Round, .fill = Color::White.WithAlpha(0.5F)}, fade);
}

}  // namespace quillon
