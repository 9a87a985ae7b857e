#include "game/GameCommon/src/Feature/Loading/TileCurtain.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/motion/Ease.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "game/Theme/Look.h"

namespace quillon {
namespace {

constexpr float Pitch = 108;
/// The share of the cover over which one tile grows, and over which the paper behind them all fades in.
constexpr float TileShare = 0.4F;
constexpr float PaperShare = 0.45F;
constexpr float Twirl = 70;

/// Rows from the top, with a letter for each colour. Spaces let the pieces through.
constexpr std::array<std::string_view, 9> Heart{
    " ....... ",  //
    "..cc.cc..",  //
    ".cpccccc.",  //
    ".ccccccc.",  //
    "..ccccc..",  //
    " ..ccc.. ",  //
    "  ..c..  ",  //
    "   ...   ",  //
    "         ",  //
};

/// Repeats in both directions.
constexpr std::array<std::string_view, 8> Pieces{
    "gggtllmm",  //
    "mgttlsgm",  //
    "mmtplssg",  //
    "mlpppgsg",  //
    "llsmmggt",  //
    "lssmmltt",  //
    "psgglllt",  //
    "ppggtspm",  //
};

Color ColorOf(char letter) {
    switch (letter) {
        case 'c': return theme::colors::Coral;
        case 'p': return Color::Hex(0xFFB9A3);
        case 'g': return theme::colors::Gold;
        case 't': return Color::Hex(0x2FAE9F);
        case 'm': return Color::Hex(0x9EDCC6);
        case 'l': return Color::Hex(0xB7A3DB);
        case 's': return Color::Hex(0x8CC6EA);
        default: return Color::Hex(0xFFFAF0);
    }
}

/// Cells count from the middle one.
char LetterAt(Vec2Int cell) {
    constexpr int Reach = Heart.size() / 2;
    if (std::abs(cell.x) <= Reach && std::abs(cell.y) <= Reach) {
        if (const char letter = Heart[Reach - cell.y][Reach + cell.x]; letter != ' ') return letter;
    }
    constexpr int Period = Pieces.size();
    const auto wrap = [](int index) { return (index % Period + Period) % Period; };
    return Pieces[wrap(-cell.y)][wrap(cell.x)];
}

/// How far something has come that starts at one cover and takes a share of the rest.
float Progress(float cover, float start, float share) {
    return std::clamp((cover - start) / share, 0.0F, 1.0F);
}

}  // namespace

void TileCurtain::Draw(DrawList& list, Color color) {
    const Rect area = GetNode().LocalRect();
    const float paper = cover_ >= 1 ? 1 : Progress(cover_, 1 - PaperShare, PaperShare);
    if (paper > 0) list.AddQuad(area, nullptr, {}, theme::colors::Paper.WithAlpha(paper) * color);

    const Sprite& tile = GetScene().Art().GetSprite("loading/tile");
    const Vec2Int reach(area.Size() / (2 * Pitch) + 0.5F);
    const float farthest = std::max(glm::length(Vec2(reach)), 1.0F);
    for (int y = -reach.y; y <= reach.y; ++y) {
        for (int x = -reach.x; x <= reach.x; ++x) {
            const Vec2 cell(x, y);
            const float grown = Progress(cover_, glm::length(cell) / farthest * (1 - TileShare), TileShare);
            if (grown == 0) continue;
            const float degrees = (1 - Evaluate(Ease::OutQuad, grown)) * ((x + y) % 2 == 0 ? Twirl : -Twirl);
            const Vec2 scale(Evaluate(Ease::OutBack, grown));
            list.SetTransform(GetNode().LocalToWorld() * Affine::From(area.Center() + cell * Pitch, degrees, scale));
            list.AddQuad({Vec2(-Pitch / 2), Vec2(Pitch / 2)}, tile.texture, tile.rect.ToRect(),
                         ColorOf(LetterAt({x, y})) * color);
        }
    }
}

}  // namespace quillon
