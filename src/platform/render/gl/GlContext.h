#pragma once
// An OpenGL context in an SDL window, or headless through SDL's offscreen driver (EGL pbuffers,
// no display needed). Asks for OpenGL 3.3 core with 4x multisampling and falls back to no
// multisampling, then to OpenGL ES 3.0, before giving up with a clear message.

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"

struct SDL_Window;

namespace platform::gl {

struct GlContextOptions {
    int width = 540;
    int height = 960;
    bool headless = false;                // force SDL's offscreen video driver
    std::string title = "juggle-runner";  // empty: the window keeps its own (the page's)
    bool vsync = true;
    int samples = 4;        // multisampling; 0 for none
    bool preferEs = false;  // try OpenGL ES 3.0 first (the browser's flavour), e.g. to test shaders
    bool startHidden = false;  // a window that Show() reveals once it is ready to draw
};

class GlContext {
  public:
    // Null (with a logged error, and `error` filled) when no context can be made.
    static std::unique_ptr<GlContext> Create(const GlContextOptions& options,
                                             std::string* error = nullptr);
    // As Create, but multisampled (options.samples) only on a GPU outside the browser: a
    // software rasteriser gets none (4x would cost it a hundred milliseconds and more at
    // start-up and a good share of every frame), nor does a phone's canvas.
    static std::unique_ptr<GlContext> CreateForGame(GlContextOptions options,
                                                    std::string* error = nullptr);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return window_; }
    // Size of the screen in pixels (may differ from the window size on high-DPI screens): what
    // the game lays out on and where pointers land.
    int DrawableWidth() const;
    int DrawableHeight() const;
    // The pixels drawn into: the drawable, or in the browser the canvas's own size, which may be
    // set lower than the drawable so that fewer pixels are drawn (and scaled up on display).
    int FramebufferWidth() const;
    int FramebufferHeight() const;
    bool IsEs() const { return es_; }
    // Renderer and version strings, for the log.
    std::string Description() const;
    // A rasteriser in software (Mesa's llvmpipe, softpipe, swrast; in a browser also
    // SwiftShader), where multisampling and full-screen passes cost a lot of frame time.
    bool IsSoftware() const;
    // Whether the default framebuffer is multisampled.
    bool Multisampled() const;
    void Show();

    void MakeCurrent();
    void Present();

  private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
};

// Reads the current framebuffer (call before Present) into a bitmap, top row first.
Bitmap ReadPixels(int width, int height);

}  // namespace platform::gl
