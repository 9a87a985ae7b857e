#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/IImageCodec.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/text/FontLibrary.h"

namespace quillon {

/// The built-in art, read from the resources folder when it is first asked for.
///
/// A sprite is sprites/<key>.png, at 2 pixels to the unit. sprites/index.json may say more of a key:
/// `{"panel": {"border": [left, bottom, right, top], "pixelsPerUnit": 1}}`, with the border in units.
/// A font is fonts/<name>.ttf.
class ArtLibrary {
public:
    ArtLibrary(std::filesystem::path resources, std::shared_ptr<IImageCodec> codec, FontOpener openFont = {});

    /// `GetSprite("icons/hint")`. An unknown key or a damaged file is an `ImageError` that names it.
    /// A picture too large for the atlas stays in memory only while someone holds its sprite, and is decoded only
    /// when it is first drawn; damage found then is logged, and it is drawn clear.
    Sprite GetSprite(std::string_view key);
    bool HasSprite(std::string_view key) const;

    /// The same picture on a new texture of its own, whose pixels can be read and written.
    Sprite LoadReadableSprite(std::string_view key, Filter filter = Filter::Smooth) const;

    FontLibrary& Fonts() { return fonts_; }

private:
    struct Metrics {
        Insets border;
        float pixelsPerUnit = 2;
    };

    struct Loaded {
        std::weak_ptr<Texture> texture;
        PixelRect rect;
    };

    void ReadIndex();
    std::filesystem::path FileOf(std::string_view key) const;
    std::string Read(std::string_view key) const;
    Sprite Load(std::string_view key);
    Sprite Describe(Sprite sprite, std::string_view key) const;

    std::filesystem::path resources_;
    std::shared_ptr<IImageCodec> codec_;
    std::map<std::string, Metrics, std::less<>> index_;
    std::map<std::string, Loaded, std::less<>> loaded_;
    SpriteAtlas atlas_;
    FontLibrary fonts_;
};

}  // namespace quillon
