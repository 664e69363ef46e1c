#pragma once
// How many pixels the page's canvas draws. With a GPU: every device pixel, the screen at the
// device pixel ratio, as SDL sizes it. A browser that draws WebGL in software (SwiftShader,
// llvmpipe) pays for every pixel on the processor: there the canvas starts at half a pixel per
// CSS pixel, smooth from the first frames, and steps up towards one pixel per CSS pixel (a
// ninth of the device pixels at a phone's ratio of 3) while frames keep up, and down again
// when they do not (ResolutionSteps); the browser scales the canvas up to fill the page. The game's
// screen stays the device-pixel size throughout (SDL's drawable), so layout, steering and replays
// do not change; only the renderer's framebuffer is smaller.

#include "platform/render/ResolutionSteps.h"

namespace platform::browser {

class CanvasResolution {
  public:
    // Once the context is made: whether it draws in software.
    void Start(bool software);
    // Call before each frame: after a resize or a rotation SDL has set the canvas to the
    // device-pixel size again, and this sets it back.
    void Apply();
    // Call after each frame, with whether it was drawn: frames a suspended game skips (no
    // focus) take no time and must not count as smooth ones.
    void FrameDone(bool drawn);

  private:
    double Ratio() const;  // canvas pixels per CSS pixel in software
    void Resize();

    bool software_ = false;
    double lastFrameAt_ = 0.0;  // ms, emscripten_get_now()
    ResolutionSteps steps_{ResolutionSteps::kCheapestLevel};
};

}  // namespace platform::browser
