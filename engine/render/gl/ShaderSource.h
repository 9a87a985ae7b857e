/*
 * Places triangles and colours their pixels. The vertex stage maps window pixels to clip space, so
 * that x = 200 in a window 800 wide becomes -0.5, and unpacks the shared attributes. The fragment
 * stage multiplies `Texel`, a sample or a blur, by `Paint`, a flat colour or a rounded shape with
 * a border. For a mask it discards pixels below half alpha, which then leave the stencil alone.
 */
#pragma once

namespace quillon {

// The one shader. `Program` puts the version and the switches TEXTURES, SHAPES, BLUR and MASK in front.

inline constexpr const char* VertexShaderSource = R"(
uniform vec2 windowPixels;

layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec4 inUvAndPoint;
layout(location = 2) in vec2 inHalfSize;
layout(location = 3) in vec4 inRadii;
layout(location = 4) in vec3 inWidthsAndSlot;
layout(location = 5) in vec4 inColor;
layout(location = 6) in vec4 inBottomColor;
layout(location = 7) in vec4 inBorderColor;

out vec2 uv, point;
flat out vec2 halfSize;
flat out vec4 radii, color, bottomColor, borderColor;
flat out float borderWidth, edgeWidth, slot;

void main() {
    gl_Position = vec4(inPosition / windowPixels * 2.0 - 1.0, 0.0, 1.0);
    uv = inUvAndPoint.xy;
    point = inUvAndPoint.zw;
    halfSize = inHalfSize;
    radii = inRadii;
    borderWidth = inWidthsAndSlot.x;
    edgeWidth = inWidthsAndSlot.y;
    slot = inWidthsAndSlot.z;
    color = inColor;
    bottomColor = inBottomColor;
    borderColor = inBorderColor;
}
)";

// `Paint` measures how far a pixel lies inside the rounded outline. With a border of 2 and an edge
// of 1, a distance of 1 gives cover (1, 0), all border, and 2 gives (1, 0.5), half fill. Radii run
// clockwise from the top left. `Texel` compares slots one by one because GLSL ES 3.00 indexes
// sampler arrays by constants only; a slot that matches none stays white. With BLUR, `halfSize` is
// the reach in uv and `radii` the bounds that taps keep to. Weights run 1, 2, 3, 2, 1 each way,
// hence 9 x 9 = 81.
inline constexpr const char* FragmentShaderSource = R"(
precision highp float;

in vec2 uv, point;
flat in vec2 halfSize;
flat in vec4 radii, color, bottomColor, borderColor;
flat in float borderWidth, edgeWidth, slot;

out vec4 result;

#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif

// Leans toward the larger of two mip levels, which keeps small pictures sharp.
const float Sharpen = -0.7;

vec4 Texel() {
#if BLUR
    // Five by five taps, from the mip level whose pixels are as large as the gaps between them.
    vec2 gap = halfSize / 2.0;
    vec2 size = vec2(textureSize(textures[0], 0));
    float level = log2(max(max(gap.x * size.x, gap.y * size.y), length(dFdx(uv) * size) / 2.0));
    vec2 margin = min(exp2(max(level, 0.0)) / size, (radii.zw - radii.xy) / 2.0);
    vec4 sum = vec4(0.0);
    for (float y = -2.0; y <= 2.0; ++y) {
        for (float x = -2.0; x <= 2.0; ++x) {
            vec2 tap = clamp(uv + gap * vec2(x, y), radii.xy + margin, radii.zw - margin);
            sum += (3.0 - abs(x)) * (3.0 - abs(y)) * textureLod(textures[0], tap, level);
        }
    }
    return sum / 81.0;
#else
    vec4 texel = vec4(1.0);
#define SLOT(n) if (slot == float(n)) texel = texture(textures[n], uv, Sharpen);
#if TEXTURES > 0
    SLOT(0)
#endif
#if TEXTURES > 1
    SLOT(1)
#endif
#if TEXTURES > 2
    SLOT(2) SLOT(3)
#endif
    return texel;
#endif
}

vec4 Paint() {
#if SHAPES
    if (halfSize.x > 0.0) {
        vec2 side = point.y > 0.0 ? radii.xy : radii.wz;
        float radius = point.x < 0.0 ? side.x : side.y;
        vec2 corner = abs(point) - halfSize + radius;
        float inside = radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);

        vec2 cover = clamp((inside - vec2(0.0, borderWidth)) / edgeWidth + 0.5, 0.0, 1.0);
        if (edgeWidth > 1.0) cover *= cover * (3.0 - 2.0 * cover);
        vec4 fill = mix(bottomColor, color, clamp(point.y / halfSize.y * 0.5 + 0.5, 0.0, 1.0));
        return fill * cover.y + borderColor * (cover.x - cover.y);
    }
#endif
    return color;
}

void main() {
    result = Texel() * Paint();
#if MASK
    if (result.a < 0.5) discard;
#endif
}
)";

}  // namespace quillon
