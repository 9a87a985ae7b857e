/*
 * Fills the window with a paper colour and draws a staggered grid of faint ornaments on both sides
 * of its middle. Backdrop() puts one graphic on a new child node, and that graphic works the whole
 * pattern out again at each draw. Nothing is stored per ornament: the cell's side, column and row
 * decide its sprite, place and turn, so the pattern stays the same when the window is resized and
 * just shows more or fewer cells.
 */
#include "game/Theme/Backdrop.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/render/ArtLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/FullWindow.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/Theme/Look.h"

namespace quillon::theme {
namespace {

struct Ornament {
    std::string_view sprite;
    Color color;
    float degrees = 0;
    float scale = 1;
    /// From its place in the grid, away from the middle of the window and upward.
    Vec2 nudge{};
};

constexpr Color Sand = Color::Hex(0xD9B98A, 0.16F);
constexpr Color Peach = colors::Coral.WithAlpha(0.09F);
constexpr Color Honey = colors::Gold.WithAlpha(0.17F);
constexpr Color Mint = Color::Hex(0x17A699, 0.08F);

// The order matters, as neighbouring cells step through this table by fixed amounts. With seven
// entries, one row on moves by 1 and one column on by 3, so neighbours differ; with three entries
// every column would repeat the last.
const std::array<Ornament, 7> Ornaments{{{"ornaments/piece-t", Peach, 18, 1, {-10, 20}},
                                         {"icons/sparkle", Honey, 0, 0.6F, {-20, -20}},
                                         {"ornaments/piece-l", Mint, -64, 0.9F, {20, 0}},
                                         {"ornaments/piece-corner", Sand, 24, 0.85F, {-20, 30}},
                                         {"ornaments/piece-s", Honey, -22, 1, {10, -10}},
                                         {"icons/heart", Peach, -14, 0.6F, {-25, 20}},
                                         {"ornaments/piece-l", Sand, 152, 0.9F, {20, -20}}}};

/// The innermost columns straddle the sides of the narrowest canvas, which leaves the middle plain.
constexpr float FirstColumn = 490;
constexpr float Pitch = 340;

/// One graphic for the whole pattern, which reaches as far as the window does.
class Wallpaper final : public Graphic {
public:
    Wallpaper() : Graphic(colors::Paper, false) {}

    void Draw(DrawList& list, Color color) override {
        const Rect area = GetNode().LocalRect();
        list.AddQuad(area, nullptr, {}, color);

        // Counts outward from the local origin, so the rect has to be centred there. With a right
        // edge at 1200, (1200 - 490) / 340 is about 2.1, rounded up to 3. The loops include their
        // upper bound, so pieces centred past the edge that still reach into the window are drawn.
        const int columns = static_cast<int>(std::ceil((area.max.x - FirstColumn) / Pitch));
        const int rows = static_cast<int>(std::ceil(area.max.y / Pitch));
        for (int column = 0; column <= columns; ++column) {
            for (int row = -rows; row <= rows; ++row) {
                DrawOrnament(list, -1, column, row, color.a);
                DrawOrnament(list, 1, column, row, color.a);
            }
        }
    }

private:
    /// `side` is -1 on the left and 1 on the right.
    void DrawOrnament(DrawList& list, int side, int column, int row, float alpha) const {
        constexpr int Count = Ornaments.size();
        // The remainder of a negative number is negative in C++, so Count is added before the
        // second one. Left side, column 0, row 0: -2 becomes 5, the heart.
        const Ornament& ornament = Ornaments[((row + 3 * column + 2 * side) % Count + Count) % Count];
        // Neighbouring columns sit a quarter pitch up and down in turn, 85 units each way. The
        // right side starts with the opposite shift, so the two sides do not mirror each other.
        const float stagger = (column + (side > 0 ? 1 : 0)) % 2 == 0 ? -0.25F : 0.25F;
        const Vec2 place = Vec2(FirstColumn + column * Pitch, (row + stagger) * Pitch) + ornament.nudge;

        const Sprite& sprite = GetScene().Art().GetSprite(ornament.sprite);
        // Only the place is mirrored by `side`, nudge included; the turn stays the same on both
        // sides. Each transform starts from the node's own, so none builds on the last ornament's.
        list.SetTransform(GetNode().LocalToWorld() *
                          Affine::From({side * place.x, place.y}, ornament.degrees, Vec2(ornament.scale)));
        // Centred on the origin, so that the piece turns and scales about its own middle.
        list.AddQuad(Rect::FromSize(-sprite.Size() / 2.0F, sprite.Size()), sprite.texture, sprite.rect.ToRect(),
                     ornament.color.WithAlpha(ornament.color.a * alpha));
    }
};

}  // namespace

Handle<Node> Backdrop(Node& parent) {
    const auto backdrop = parent.AddChild("Backdrop");
    backdrop->Add<FullWindow>();
    backdrop->Add<Wallpaper>();
    return backdrop;
}

}  // namespace quillon::theme
