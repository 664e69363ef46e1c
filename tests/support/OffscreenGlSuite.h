// One offscreen GL context and renderer shared by a test suite; every test is skipped where no
// context can be made (no GL driver), and fails where the renderer's shaders do not build.

#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderer.h"

namespace test_support {

template <int Width, int Height, int Samples>
class OffscreenGlSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        platform::gl::GlContextOptions options;
        options.width = Width;
        options.height = Height;
        options.headless = true;
        options.vsync = false;
        options.samples = Samples;
        context_ = platform::gl::GlContext::Create(options, &contextError_).release();
        if (context_) {
            renderer_ = platform::gl::GlRenderer::Create().release();
        }
    }
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
        delete context_;
        context_ = nullptr;
    }
    void SetUp() override {
        if (!context_) {
            GTEST_SKIP() << "no GL context could be created: " << contextError_;
        }
        ASSERT_NE(renderer_, nullptr) << "the renderer's shaders did not build";
    }

    static inline platform::gl::GlContext* context_ = nullptr;
    static inline platform::gl::GlRenderer* renderer_ = nullptr;
    static inline std::string contextError_;
};

}  // namespace test_support
