#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace quillon {

/// The GPU's premultiplied copies of textures. A texture knows nothing of its copy, so it may die on any thread.
class TextureCopies {
public:
    /// Frees the copies of textures that are gone. Due before each frame, as their addresses are used again.
    void Sweep();
    /// To the active texture unit, brought up to date.
    void Bind(const std::shared_ptr<Texture>& texture);

    int Count() const { return static_cast<int>(copies_.size()); }

private:
    struct Copy {
        std::weak_ptr<Texture> original;
        GlTexture name;
    };

    std::unordered_map<const Texture*, Copy> copies_;
};

}  // namespace quillon
