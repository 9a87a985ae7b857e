#pragma once

#include <memory>

#include "engine/render/DrawList.h"

namespace quillon {

/// Draws a `DrawList` with OpenGL ES 3. A context must be current for the whole of its life.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the window, which needs a stencil buffer of 8 bits. The caller swaps.
    void Draw(const DrawList& list, Color background = Color::Black);
    /// Draws off screen, at the list's size whatever the window's, and reads the pixels back.
    Bitmap Capture(const DrawList& list, Color background = Color::Black);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls_; }
    /// How many textures have a copy on the GPU. Copies of those that are gone are freed by the next frame.
    int TextureCount() const;

private:
    struct Resources;

    std::unique_ptr<Resources> resources_;
    int drawCalls_ = 0;
};

}  // namespace quillon
