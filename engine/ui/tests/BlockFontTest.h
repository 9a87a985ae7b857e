#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/ArtLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Text.h"
#include "tests/support/LoopTest.h"
#include "tests/support/TempDir.h"

namespace quillon {

/// Letters are blocks, and a line is exactly as high as the font's size. Only "AV" is kerned.
class BlockFace : public IFontFace {
public:
    BlockFace(char32_t last, float advance, std::vector<GlyphShape>& drawn)
        : last_(last), advance_(advance), drawn_(drawn) {}

    FontMetrics Metrics() override { return {.lineHeight = 1, .capHeight = 0.5F, .descent = 0.25F}; }
    bool Has(char32_t character) override { return character <= last_; }
    float Advance(char32_t) override { return advance_; }
    float Kerning(char32_t left, char32_t right) override { return left == U'A' && right == U'V' ? -0.25F : 0; }

    GlyphBitmap Rasterise(const GlyphShape& shape) override {
        drawn_.push_back(shape);
        const int side = static_cast<int>(std::ceil(shape.size / 2)) + 2 * shape.outline;
        return {Vec2Int(-shape.outline), Vec2Int(side), std::vector<std::uint8_t>(side * side, 255)};
    }

private:
    char32_t last_;
    float advance_;
    std::vector<GlyphShape>& drawn_;
};

/// A scene with two fonts. "Narrow" has ASCII, half as wide as high; "Wide" has Latin-1 too, and is square.
class BlockFontTest : public LoopTest {
protected:
    /// In "Narrow", in a box at the canvas's origin.
    Handle<Text> AddText(Node& parent, Vec2 box, Text::Options options) {
        options.font = "Narrow";
        return parent.AddChild("Text", {.size = box, .anchor = Anchor::BottomLeft})->Add<Text>(std::move(options));
    }

    std::vector<GlyphShape> rasterised;
    TempDir folder;
    Scene scene{loop, MakeArt()};
    Node& root = scene.Root();

private:
    std::shared_ptr<ArtLibrary> MakeArt() {
        std::filesystem::create_directory(folder.Path() / "fonts");
        for (const char* file : {"Narrow.ttf", "Wide.ttf"}) std::ofstream(folder.Path() / "fonts" / file) << "";
        return std::make_shared<ArtLibrary>(folder.Path(), nullptr, [this](const std::filesystem::path& file) {
            const bool wide = file.stem() == "Wide";
            return std::make_unique<BlockFace>(wide ? 0xFF : 0x7F, wide ? 1 : 0.5F, rasterised);
        });
    }
};

}  // namespace quillon
