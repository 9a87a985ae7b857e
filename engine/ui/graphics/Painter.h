#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/graphics/DrawScope.h"

namespace quillon {

/// Turns a scene into a `DrawList`: `if (painter.NeedsPainting()) renderer.Draw(painter.Paint());`
class Painter {
public:
    explicit Painter(Scene& scene) : scene_(scene) {}

    /// Whether the scene, or the pixels of a texture on show, have changed since the last `Paint`.
    bool NeedsPainting();

    /// The list holds until the next call.
    const DrawList& Paint();

private:
    void OpenStencils(const DrawScope& scope);
    std::uint64_t TextureVersions() const;

    Scene& scene_;
    DrawList list_;
    std::vector<const SpriteMask*> stencils_;
    std::uint64_t paintedVersions_ = 0;
    bool sceneChanged_ = true;
};

}  // namespace quillon
