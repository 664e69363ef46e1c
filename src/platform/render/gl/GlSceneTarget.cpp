/*
 * Keeps one framebuffer with a colour texture and a depth renderbuffer, and remakes all three when
 * the requested size changes. Bind does both the making and the binding, so Colour has a texture
 * to offer only after a Bind that succeeded. A failure is remembered for the object's life.
 */
#include "platform/render/gl/GlSceneTarget.h"

#include <string>

#include "platform/core/Log.h"

namespace platform::gl {

GlSceneTarget::~GlSceneTarget() {
    Free();
}

void GlSceneTarget::Free() {
    // Bind creates the three objects together, so the framebuffer's name stands for all of them.
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlSceneTarget::Bind(int width, int height) {
    if (failed_) {
        return false;
    }
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    Free();
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level, and the default minifying filter expects mipmaps, which would
    // leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps samples taken just past the border from wrapping round to the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("no offscreen buffer for edge smoothing (status " + std::to_string(status) +
                     "): edges stay hard");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Free();
        // Later calls return at the top, so the warning is logged once and the driver is not asked
        // again.
        failed_ = true;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace platform::gl
