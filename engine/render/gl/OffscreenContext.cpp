/*
 * Starts EGL without a surface, makes an OpenGL ES 3 context current, and takes both down again on
 * destruction.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace quillon {

OffscreenContext::OffscreenContext()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr)) {
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (context_ && eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return;
    // Read before `eglTerminate`, whose own result would replace it.
    const EGLint error = eglGetError();
    // No destructor runs when a constructor throws, so the display is released here.
    eglTerminate(display_);
    throw std::runtime_error(fmt::format("Cannot start OpenGL ES 3 off screen: EGL error {:#x}", error));
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
}

}  // namespace quillon
