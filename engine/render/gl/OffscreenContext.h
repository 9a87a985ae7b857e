#pragma once

namespace quillon {

/// An OpenGL ES 3 context with no window and no display, current while it lives. For `Renderer::Capture`.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace quillon
