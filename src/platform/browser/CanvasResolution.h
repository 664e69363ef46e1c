#pragma once
// How many pixels the page's canvas draws. With a GPU: every device pixel, the screen at the
// device pixel ratio, as SDL sizes it. A browser that draws WebGL in software (SwiftShader,
// llvmpipe) pays for every pixel on the processor; there the canvas draws one pixel per CSS
// pixel and the browser scales it up, a ninth of the pixels at a phone's ratio of 3. The game's
// screen stays the device-pixel size either way (SDL's drawable), so the layout, steering and
// replays are the same; only the renderer's framebuffer is smaller.

namespace platform::browser {

class CanvasResolution {
  public:
    // Call once per frame, before it is drawn: after a resize or a rotation SDL has set the
    // canvas to the device-pixel size again.
    void Apply();

    bool Reduced() const { return reduced_; }

  private:
    bool decided_ = false;
    bool reduced_ = false;
};

}  // namespace platform::browser
