#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace quillon {

/// A rectangle of a texture. An empty sprite is drawn as plain white.
struct Sprite {
    std::shared_ptr<Texture> texture;
    PixelRect rect;
    Vec2 pivot{0.5F};
    /// The edges that a sliced image does not stretch, in units.
    Insets border;
    float pixelsPerUnit = 1;
    std::string name;

    /// All of a texture.
    static Sprite Of(std::shared_ptr<Texture> texture, std::string name = {});
    /// All of a new texture.
    static Sprite Of(Bitmap pixels, Filter filter = Filter::Smooth, std::string name = {});

    explicit operator bool() const { return texture != nullptr; }

    /// In units.
    Vec2 Size() const { return Vec2(rect.size) / pixelsPerUnit; }

    bool operator==(const Sprite&) const = default;
};

}  // namespace quillon
