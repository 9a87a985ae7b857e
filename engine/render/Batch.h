#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace quillon {

/// Colours are premultiplied, and lengths are in the window's pixels.
struct Vertex {
    static constexpr float NoTexture = -1;

    Vec2 position;
    Vec2 uv;
    /// From the middle of a shape, along its own axes.
    Vec2 point;
    /// Zero for anything but a shape. For a blur, its radius in texture coordinates.
    Vec2 halfSize;
    /// Clockwise from the top left. For a blur, the texture coordinates that it keeps within.
    std::array<float, 4> radii{};
    float borderWidth = 0;
    /// The width over which the edge fades.
    float edgeWidth = 1;
    /// Which of the batch's textures.
    float slot = NoTexture;
    Pixel color;
    Pixel bottomColor;
    Pixel borderColor;
};

/// A batch touches only the pixels whose stencil value is its depth. It colours them, or changes that value by one.
enum class Stencil : std::uint8_t { Test, Raise, Lower };

/// Triangles that one draw call can draw.
struct Batch {
    static constexpr int MaxTextures = 4;

    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::array<std::shared_ptr<Texture>, MaxTextures> textures;
    int textureCount = 0;
    bool hasShapes = false;
    bool blurred = false;
    Stencil stencil = Stencil::Test;
    int stencilDepth = 0;
};

}  // namespace quillon
