/*
 * Makes and owns an SDL window together with its OpenGL context. Create works through a list of
 * context requests until one yields both; CreateForGame calls it without multisampling to learn
 * what does the drawing, then perhaps again with it. The description and sample queries ask the
 * current context, so they need one that Create has returned. A frame is drawn, copied out by
 * ReadPixels if wanted, and then shown by Present.
 */
#include "platform/render/gl/GlContext.h"

#include <SDL.h>
#include "platform/render/gl/GlApi.h"
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace platform::gl {

namespace {
// One context request to SDL; its place in Create's list is its rank.
struct Attempt {
    int profile;
    int major;
    int minor;
    int samples;
};

#if defined(__EMSCRIPTEN__)
// clang-format off
// A browser names the real renderer only through WEBGL_debug_renderer_info ("WebKit WebGL"
// otherwise).
EM_JS(int, jr_webgl_renderer_is_software, (), {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    if (!gl) return 0;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return /SwiftShader|llvmpipe|softpipe|swrast/i.test(name) ? 1 : 0;
});
// clang-format on
#endif
}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options, std::string* error) {
    // Failures leave through here, so the log, the optional `error` string and the null result go
    // together.
    auto fail = [&](const std::string& why) -> std::unique_ptr<GlContext> {
        const std::string message = "no OpenGL context: " + why;
        Log::Error(message);
        if (error) {
            *error = message;
        }
        return nullptr;
    };
    // SDL picks its video driver while the subsystem starts, so the hint must be set before
    // SDL_InitSubSystem.
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("video does not start: ") + SDL_GetError());
    }
    std::unique_ptr<GlContext> result(new GlContext());

    // With samples 4 the order is core 3.3 with 4 samples, core 3.3 with none, ES 3.0 with none;
    // preferEs puts ES 3.0 with 4 samples in front of these.
    std::vector<Attempt> attempts = {
        {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, options.samples},
        {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, 0},
        {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 0},
    };
    if (options.preferEs) {
        attempts.insert(attempts.begin(), {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, options.samples});
    }
    std::string lastError = "no attempt made";
    for (const Attempt& attempt : attempts) {
        // SDL keeps attributes between attempts and applies them to the window and context made
        // next, so each round starts from a reset and sets them before SDL_CreateWindow.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, attempt.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attempt.samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attempt.samples);
        Uint32 flags = SDL_WINDOW_OPENGL;
        // A headless window gets neither resizing nor high-DPI. The others ask for high-DPI, which
        // is why the drawable can hold more pixels than the window's size says.
        flags |= options.headless ? SDL_WINDOW_HIDDEN
                                  : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                     (options.startHidden ? SDL_WINDOW_HIDDEN : 0));
        SDL_Window* window = SDL_CreateWindow(
            options.title.empty() ? nullptr : options.title.c_str(), SDL_WINDOWPOS_CENTERED,
            SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window) {
            lastError = SDL_GetError();
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        if (!context) {
            lastError = SDL_GetError();
            // The pixel format is chosen with the window, so the next attempt, which may ask for
            // another sample count, needs a new one.
            SDL_DestroyWindow(window);
            continue;
        }
        result->window_ = window;
        result->context_ = context;
        result->es_ = attempt.profile == SDL_GL_CONTEXT_PROFILE_ES;
        break;
    }
    if (!result->context_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(lastError);
    }
    // Swap interval and glEnable act on the current context; SDL_GL_CreateContext has just made
    // the new one current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
#if defined(GL_MULTISAMPLE)  // desktop GL only; ES and WebGL multisample whenever asked to
    if (options.samples > 0 && !result->es_) {
        glEnable(GL_MULTISAMPLE);
    }
#endif
    return result;
}

// The sample count is fixed when a context is made, yet only a live context tells whether software
// does the drawing. So the first context is made with none; on a GPU outside the browser with
// samples 4 it is replaced by one that asks for 4.
std::unique_ptr<GlContext> GlContext::CreateForGame(GlContextOptions options, std::string* error) {
    const int samples = options.samples;
    options.samples = 0;
    std::unique_ptr<GlContext> context = Create(options, error);
#if defined(__EMSCRIPTEN__)
    // A phone's canvas is drawn at its device pixel ratio (2 or 3), where multisampling buys
    // little and costs fill rate; browsers that draw WebGL in software pay it on every pixel.
    const bool multisample = false;
#else
    const bool multisample = context && samples > 0 && !context->IsSoftware();
#endif
    if (multisample) {
        // The first context and window go before the second pair is made, so the two do not exist
        // side by side.
        context.reset();
        options.samples = samples;
        context = Create(options, error);
    }
    return context;
}

GlContext::~GlContext() {
    // The context goes before the window it draws into.
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GlContext::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlContext::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int GlContext::FramebufferWidth() const {
#if defined(__EMSCRIPTEN__)
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    return w;
#else
    return DrawableWidth();
#endif
}

int GlContext::FramebufferHeight() const {
#if defined(__EMSCRIPTEN__)
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    return h;
#else
    return DrawableHeight();
#endif
}

std::string GlContext::Description() const {
    auto text = [](GLenum name) {
        const GLubyte* value = glGetString(name);
        // glGetString gives null on an error, such as having no current context, and a std::string
        // must not be built from null.
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
    };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

bool GlContext::IsSoftware() const {
#if defined(__EMSCRIPTEN__)
    return jr_webgl_renderer_is_software() != 0;
#else
    const std::string description = Description();
    // The match is case-sensitive and runs over the renderer and version text together.
    for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
        if (description.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
#endif
}

bool GlContext::Multisampled() const {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // Counts of 0 and 1 both mean one sample per pixel.
    return samples > 1;
}

void GlContext::Show() {
    SDL_ShowWindow(window_);
}

void GlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void GlContext::Present() {
    SDL_GL_SwapWindow(window_);
}

Bitmap ReadPixels(int width, int height) {
    Bitmap bitmap(width, height);
    // A size without pixels returns before GL is asked to write into an empty buffer.
    if (bitmap.Empty()) {
        return bitmap;
    }
    std::vector<Rgba8> rows(bitmap.Pixels().size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first.
    auto& pixels = bitmap.MutablePixels();
    // Rows are copied in reverse: at height 3, bitmap row 0 comes from GL row 2, row 1 from row 1
    // and row 2 from row 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * width],
                    &rows[static_cast<size_t>(height - 1 - y) * width], sizeof(Rgba8) * width);
    }
    // The framebuffer holds premultiplied colour over an opaque clear: make it a plain opaque
    // image.
    for (Rgba8& p : pixels) {
        p.a = 255;
    }
    bitmap.MarkChanged();
    return bitmap;
}

}  // namespace platform::gl
