/*
 * Sizes the canvas when WebGL draws in software, and leaves it alone otherwise. Start records
 * which case holds; after that Apply restores the wanted size before a frame, and FrameDone times
 * the frame and feeds it to steps_. When steps_ reports a new level, the page's ratio and the
 * canvas size change together. Start must come first, since it sets the time the first frame is
 * measured from.
 */
#include "platform/browser/CanvasResolution.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform::browser {

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// For the page's scripts and tests: canvas pixels per CSS pixel.
EM_JS(void, jr_page_canvas_pixel_ratio, (double ratio), {
    Module.canvasPixelRatio = ratio;
});
// clang-format on

}  // namespace

double CanvasResolution::Ratio() const {
    // The cap holds the ratio at one pixel per CSS pixel or less: at scale 0.5 a device ratio of 3
    // gives 0.5, and a zoomed-out page at 0.8 gives 0.4.
    return std::min(1.0, emscripten_get_device_pixel_ratio()) * steps_.Scale();
}

void CanvasResolution::Start(bool software) {
    software_ = software;
    jr_page_canvas_pixel_ratio(software_ ? Ratio() : emscripten_get_device_pixel_ratio());
    lastFrameAt_ = emscripten_get_now();
    if (software_) {
        Log::Info("WebGL draws in software: the canvas draws " + std::to_string(Ratio()) +
                  " pixels per CSS pixel, and more while frames keep up");
    }
}

void CanvasResolution::Apply() {
    if (software_) {
        Resize();
    }
}

void CanvasResolution::FrameDone(bool drawn) {
    if (!software_) {
        return;
    }
    const double now = emscripten_get_now();
    const double seconds = (now - lastFrameAt_) / 1000.0;
    // Moves on for skipped frames too, so a pause is not charged to the next drawn frame.
    lastFrameAt_ = now;
    if (!drawn || !steps_.AddFrame(seconds)) {
        return;
    }
    // The page's scripts see the new ratio and the canvas sized by it together.
    jr_page_canvas_pixel_ratio(Ratio());
    Resize();
    Log::Info("frame rate changed: the canvas now draws " + std::to_string(Ratio()) +
              " pixels per CSS pixel");
}

void CanvasResolution::Resize() {
    const double ratio = Ratio();
    double cssWidth = 0.0, cssHeight = 0.0;
    int width = 0, height = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) !=
            EMSCRIPTEN_RESULT_SUCCESS ||
        emscripten_get_canvas_element_size(kCanvas, &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int wantedWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int wantedHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears it, even to the same size, so it is set only on a difference.
    if (width != wantedWidth || height != wantedHeight) {
        emscripten_set_canvas_element_size(kCanvas, wantedWidth, wantedHeight);
    }
}

}  // namespace platform::browser
