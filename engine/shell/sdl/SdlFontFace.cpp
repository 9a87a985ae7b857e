#include "engine/shell/sdl/SdlFontFace.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/core/formats/Utf8.h"

namespace quillon {
namespace {

/// SDL_ttf measures in whole pixels, so distances are taken at a size where those are fine enough.
constexpr int MeasuringSize = 1000;
/// It takes whole point sizes too; at this resolution a point is a quarter of a pixel.
constexpr int PointsPerPixel = 4;
constexpr int Dpi = 72 / PointsPerPixel;
/// Glyphs are drawn this many times too wide and then narrowed, which lets them stand between pixels.
constexpr int Oversampling = 4;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_ttf counts its users.
struct TtfUse {
    TtfUse() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot start SDL_ttf: {}", TTF_GetError()));
    }
    TtfUse(const TtfUse&) = delete;
    TtfUse& operator=(const TtfUse&) = delete;
    ~TtfUse() { TTF_Quit(); }
};

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox BoxOf(TTF_Font* font, char32_t character) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, character, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

FontPointer Open(const std::filesystem::path& file, int hinting) {
    FontPointer font(TTF_OpenFont(file.c_str(), MeasuringSize), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot read the font {}: {}", file.string(), TTF_GetError()));
    TTF_SetFontHinting(font.get(), hinting);
    return font;
}

/// The inked part of a surface of coverage bytes, with every `columns` of it averaged into one pixel.
/// `pen` counts from the surface's top left corner.
GlyphBitmap Narrow(const SDL_Surface& surface, Vec2Int pen, int columns) {
    const auto forEachInked = [&](const auto& visit) {
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
            for (int x = 0; x < surface.w; ++x) {
                if (row[x] == 0) continue;
                visit(Vec2Int(std::floor(static_cast<float>(x - pen.x) / columns), pen.y - 1 - y), row[x]);
            }
        }
    };

    Vec2Int least(INT_MAX), most(INT_MIN);
    forEachInked([&](Vec2Int at, int) {
        least = glm::min(least, at);
        most = glm::max(most, at);
    });
    if (most.x < least.x) return {};

    GlyphBitmap bitmap{.offset = least, .size = most - least + 1};
    std::vector<int> sums(bitmap.size.x * bitmap.size.y);
    forEachInked([&](Vec2Int at, int ink) { sums[(at.y - least.y) * bitmap.size.x + at.x - least.x] += ink; });
    for (const int sum : sums) bitmap.coverage.push_back(static_cast<std::uint8_t>(sum / columns));
    return bitmap;
}

class SdlFontFace : public IFontFace {
public:
    // Light hinting fits only the heights to the pixels, so widths stay as they were measured.
    explicit SdlFontFace(const std::filesystem::path& file)
        : measuring_(Open(file, TTF_HINTING_NONE)), drawing_(Open(file, TTF_HINTING_LIGHT)) {}

    FontMetrics Metrics() override {
        return {.lineHeight = InSizes(TTF_FontLineSkip(measuring_.get())),
                .capHeight = InSizes(BoxOf(measuring_.get(), U'H').top),
                .descent = InSizes(-BoxOf(measuring_.get(), U'g').bottom)};
    }

    bool Has(char32_t character) override { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

    float Advance(char32_t character) override { return InSizes(BoxOf(measuring_.get(), character).advance); }

    // SDL_ttf's own query knows only the old kerning table, which modern fonts lack; its shaper knows the new one.
    // So the pair is measured together and apart, with a non-joiner that prevents a ligature but not the kerning.
    float Kerning(char32_t left, char32_t right) override {
        constexpr char32_t NonJoiner = 0x200C;
        return InSizes(Width({Fence, left, NonJoiner, right, Fence, Fence}) -
                       Width({Fence, left, Fence, right, Fence}));
    }

    GlyphBitmap Rasterise(const GlyphShape& shape) override {
        // An outline is as thick across as it is upright, so it cannot be drawn wide.
        const int columns = shape.outline > 0 ? 1 : Oversampling;
        const int points = std::max(static_cast<int>(std::lround(shape.size * PointsPerPixel)), 1);
        TTF_Font* font = drawing_.get();
        if (std::exchange(points_, points) != points || TTF_GetFontOutline(font) != shape.outline) {
            TTF_SetFontOutline(font, shape.outline);
            TTF_SetFontSizeDPI(font, points, Dpi * columns, Dpi);
        }

        const SurfacePointer surface(
            TTF_RenderGlyph32_Shaded(font, shape.character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) return {};

        const GlyphBox box = BoxOf(font, shape.character);
        const Vec2Int pen{
            std::max(-box.left, 0) + shape.outline - std::lround(shape.shift * (columns > 1 ? columns : 0)),
            std::max(TTF_FontAscent(font), box.top) - shape.outline};
        return Narrow(*surface, pen, columns);
    }

private:
    /// No font has this character, so nothing is kerned against it.
    static constexpr char32_t Fence = 0x10FFFD;

    static float InSizes(int pixels) { return static_cast<float>(pixels) / MeasuringSize; }

    int Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), EncodeUtf8(text).c_str(), &width, nullptr);
        return width;
    }

    TtfUse use_;
    FontPointer measuring_;
    FontPointer drawing_;
    int points_ = 0;
};

}  // namespace

std::unique_ptr<IFontFace> OpenSdlFontFace(const std::filesystem::path& file) {
    return std::make_unique<SdlFontFace>(file);
}

}  // namespace quillon
