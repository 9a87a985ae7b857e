/*
 * Draws the effects of the reveal from their progress, with no particles kept between frames.
 * Scatter gives a tile or a piece the same delay, place and size in every frame, so a clip can
 * jump to any moment. The wave cuts the picture into a grid and gives each tile an age, which
 * decides its size, its corners and its sparkle. The confetti works out a piece's whole flight
 * from its index.
 */
#include "game/Lobby/src/Feature/Reveal/RevealEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/ArtLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "game/Theme/Look.h"

namespace quillon {

namespace {

constexpr int Tiles = 12;
/// The share of the wave's time that one tile takes.
constexpr float TileTime = 0.24F;
constexpr int ConfettiCount = 72;

/// Looks random, from 0 to 1, and is the same in every frame.
float Scatter(int item, int trait) {
    // The item is the tile or piece, and the trait says which of its values is meant, so values
    // that should differ need different traits. Item 0 with trait 0 gives exactly 0.
    const double wave = std::sin(item * 12.9898 + trait * 78.233) * 43758.5453;
    return static_cast<float>(wave - std::floor(wave));
}

/// Rises from 0 to 1 and falls back.
float Arch(float fraction) {
    return std::sin(fraction * std::numbers::pi_v<float>);
}

Rect Around(Vec2 center, Vec2 size) {
    return Rect::FromSize(center - size / 2.0F, size);
}

void AddSparkle(DrawList& list, const Scene& scene, const Rect& rect, Color color) {
    const Sprite& sparkle = scene.Art().GetSprite("icons/sparkle");
    list.AddQuad(rect, sparkle.texture, sparkle.rect.ToRect(), color);
}

}  // namespace

void PaintWave::Draw(DrawList& list, Color color) {
    const auto tileOf = [](int index) { return Vec2Int(index % Tiles, index / Tiles); };
    // Zero or less while a tile waits, and 1 once it is laid. Starts are spread over the first
    // 0.76 of the progress, which leaves the last tile its 0.24. Tile 0, at the bottom left, has
    // the diagonal 11 / 22 = 0.5 and the scatter 0, so it starts at 0.5 * 0.92 * 0.76 = 0.35 and
    // is done at 0.59.
    const auto ageOf = [&](int index) {
        const Vec2Int tile = tileOf(index);
        const float diagonal = static_cast<float>(tile.x + Tiles - 1 - tile.y) / (2 * Tiles - 2);
        const float start = std::lerp(diagonal, Scatter(index, 0), 0.08F) * (1 - TileTime);
        return std::min((Progress() - start) / TileTime, 1.0F);
    };
    for (int index = 0; index < Tiles * Tiles; ++index) {
        if (ageOf(index) > 0) DrawTile(list, tileOf(index), ageOf(index), color);
    }
    // A second pass, so that no later tile covers a sparkle. About three tiles in ten have one,
    // which rises by a tile's height and is largest at age 0.5.
    for (int index = 0; index < Tiles * Tiles; ++index) {
        const float age = ageOf(index);
        if (age <= 0 || age >= 1 || Scatter(index, 1) > 0.3F) continue;
        const Vec2 at =
            GetNode().LocalRect().At((Vec2(tileOf(index)) + Vec2(Scatter(index, 2), 0.5F + age)) / float{Tiles});
        AddSparkle(list, GetScene(), Around(at, Vec2((44 + 50 * Scatter(index, 3)) * Arch(age))),
                   index % 2 == 0 ? color : color * theme::colors::Gold);
    }
}

void PaintWave::DrawTile(DrawList& list, Vec2Int tile, float age, Color color) const {
    Sprite part = picture_->GetSprite();
    const PixelRect whole = part.rect;
    // The size is the difference of two rounded edges, so the parts meet without gaps when the
    // picture does not divide by 12: a width of 100 has edges at 0, 8, 16 and 25.
    const Vec2Int corner = whole.size * tile / Tiles;
    part.rect = {whole.corner + corner, whole.size * (tile + 1) / Tiles - corner};

    const Rect area = GetNode().LocalRect();
    const Rect cell{area.At(Vec2(tile) / float{Tiles}), area.At(Vec2(tile + 1) / float{Tiles})};
    const float round = cell.Width() / 2 * (1 - Evaluate(Ease::InQuad, age));
    // The four corner tiles keep at least the picture's own corner radius, so the painted whole
    // has the outline of the final image.
    const auto radiusAt = [&](int x, int y) { return tile == Vec2Int(x, y) ? std::max(round, cornerRadius_) : round; };
    constexpr int Last = Tiles - 1;
    const Corners radius(radiusAt(0, Last), radiusAt(Last, Last), radiusAt(Last, 0), radiusAt(0, 0));

    // The drop swells past its cell before it settles. A finished tile takes the cell itself, so
    // neighbours share their edges.
    const Rect drop = age < 1 ? Around(cell.Center(), cell.Size() * Evaluate(Ease::OutBack, age)) : cell;
    if (radius == Corners()) return list.AddQuad(drop, part.texture, part.rect.ToRect(), color);
    list.AddShape(drop, {.radius = radius}, color, part);
    if (age < 1)
        list.AddShape(drop, {.radius = radius, .fill = Color::White.WithAlpha(1 - Evaluate(Ease::OutSine, age))},
                      color);
}

void ConfettiBurst::Draw(DrawList& list, Color color) {
    if (Progress() <= 0 || Progress() >= 1) return;
    constexpr std::array Colors{theme::colors::Gold, theme::colors::Coral, Color::Hex(0x3CCFC0), Color::White};
    const float flown = Evaluate(Ease::OutCubic, Progress());
    const float left = 1 - Evaluate(Ease::InQuart, Progress());

    for (int index = 0; index < ConfettiCount; ++index) {
        const float angle = (index + Scatter(index, 0)) * 2 * std::numbers::pi_v<float> / ConfettiCount;
        const Vec2 way(std::cos(angle), std::sin(angle));
        // Dividing by the larger component pushes the direction out to the border of the
        // rectangle: angle 0 gives (1, 0.5), the middle of the right edge.
        const Vec2 edge = GetNode().LocalRect().At(0.5F + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
        const Vec2 throwing = way * Vec2(200, 520) * (0.1F + Scatter(index, 1));
        // The throw slows down while the fall grows with the square of the progress, 42.5 at half
        // and nearly 170 at the end, so pieces shoot out and then sink.
        const Vec2 at = edge + throwing * flown - Vec2(0, 170 * Progress() * Progress());
        list.SetTransform(GetNode().LocalToWorld() *
                          Affine::From(at, (Scatter(index, 2) - 0.5F) * 900 * flown, Vec2(left)));

        const Color tint = Colors[index % Colors.size()] * color;
        const Vec2 size(22 + 20 * Scatter(index, 3));
        if (index % 3 == 0) {
            AddSparkle(list, GetScene(), Around({}, size * 2.0F), tint);
        } else {
            list.AddShape(Around({}, size), {.radius = 8}, tint);
        }
    }
}

}  // namespace quillon
