/*
 * Draws without a window, through an OpenGL ES context bound to no surface. The first capture
 * makes the context and then the GL backend; until then the other calls do nothing or return 0, so
 * a run that takes no picture never touches EGL.
 */
#include "hosts/drive/offscreen_backend.h"

#include "hosts/common/gl_backend.h"
#include "hosts/drive/drive_error.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace wenla {

class OffscreenBackend::Context {
public:
    Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
        // If either call fails, `context_` stays `EGL_NO_CONTEXT`, which the check below turns
        // into the error.
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        if (context_ == EGL_NO_CONTEXT ||
            !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
            throw DriveError("no OpenGL ES context could be made (EGL error {:#x})", eglGetError());
        }
    }

    // The display stays open, which makes a later context in this process cheap.
    ~Context() {
        // A context still current would only be marked for deletion, so it is released first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    EGLDisplay display_;
    EGLContext context_ = EGL_NO_CONTEXT;
};

// Defaulted here, where `Context` is complete, as its `unique_ptr` needs.
OffscreenBackend::OffscreenBackend() = default;
OffscreenBackend::~OffscreenBackend() = default;

Bitmap OffscreenBackend::Capture(const DrawList& list) {
    // `gl_` is set last, so if `Context` throws, the next capture tries again.
    if (!gl_) {
        context_ = std::make_unique<Context>();
        gl_ = std::make_unique<GlBackend>();
    }
    return gl_->Capture(list);
}

void OffscreenBackend::Foresee(const DrawList& list) {
    if (gl_) {
        gl_->Foresee(list);
    }
}

void OffscreenBackend::Sweep() {
    if (gl_) {
        gl_->Sweep();
    }
}

std::size_t OffscreenBackend::TextureBytes() const {
    return gl_ ? gl_->TextureBytes() : 0;
}

} // namespace wenla
