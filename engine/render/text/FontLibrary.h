#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"

namespace quillon {

using FontOpener = std::function<std::unique_ptr<IFontFace>(const std::filesystem::path& file)>;

/// The .ttf files of a folder, each opened when it is first needed, and the atlas that their glyphs share.
class FontLibrary {
public:
    /// With no opener it has no fonts.
    FontLibrary(std::filesystem::path folder, FontOpener open);

    /// By the file's name without its extension. Throws when there is no such font.
    Font& Get(std::string_view name);

    /// `preferred` if it has the character, else another font that has it; null when none does.
    Font* Find(char32_t character, Font& preferred);

    GlyphAtlas& Atlas() { return atlas_; }

private:
    std::filesystem::path folder_;
    FontOpener open_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    GlyphAtlas atlas_;
};

}  // namespace quillon
