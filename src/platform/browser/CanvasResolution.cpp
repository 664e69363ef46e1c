#include "platform/browser/CanvasResolution.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/core/Log.h"

namespace platform::browser {

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// The renderer's name: browsers hide it behind WEBGL_debug_renderer_info (or give it plainly).
EM_JS(int, jr_webgl_draws_in_software, (), {
    var gl = GL.currentContext && GL.currentContext.GLctx;
    if (!gl) return 0;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    return /SwiftShader|llvmpipe|softpipe|swrast/i.test(name) ? 1 : 0;
});
// For the page's scripts and tests: whether the canvas holds CSS pixels rather than device pixels.
EM_JS(void, jr_page_canvas_draws_css_pixels, (int yes), {
    Module.canvasDrawsCssPixels = !!yes;
});
// clang-format on

}  // namespace

void CanvasResolution::Apply() {
    if (!decided_) {
        decided_ = true;
        reduced_ = jr_webgl_draws_in_software() != 0 && emscripten_get_device_pixel_ratio() > 1.0;
        jr_page_canvas_draws_css_pixels(reduced_ ? 1 : 0);
        if (reduced_) {
            Log::Info("WebGL draws in software: the canvas draws one pixel per CSS pixel");
        }
    }
    if (!reduced_) {
        return;
    }
    double cssWidth = 0.0, cssHeight = 0.0;
    int width = 0, height = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        emscripten_get_canvas_element_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int wantedWidth = cssWidth >= 1.0 ? static_cast<int>(cssWidth) : 1;
    const int wantedHeight = cssHeight >= 1.0 ? static_cast<int>(cssHeight) : 1;
    if (width != wantedWidth || height != wantedHeight) {
        emscripten_set_canvas_element_size(kCanvas, wantedWidth, wantedHeight);
    }
}

}  // namespace platform::browser
