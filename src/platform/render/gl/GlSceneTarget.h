#pragma once
// An offscreen colour and depth buffer the size of the screen, for a frame that is filtered
// before it reaches the screen (edge smoothing where there is no multisampling). Remade when the
// size changes. Needs the GL context current for its whole life.

#include "platform/render/gl/GlApi.h"

namespace platform::gl {

class GlSceneTarget {
  public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Binds the buffer for drawing, `width` x `height` pixels; false (once logged, nothing
    // bound) when the driver cannot make it.
    bool Bind(int width, int height);
    // The colour buffer, to be sampled with linear filtering.
    GLuint Colour() const { return colour_; }

  private:
    void Free();

    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
};

}  // namespace platform::gl
