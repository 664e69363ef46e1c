#pragma once
// The UI's two fonts (bold and regular) baked off the main thread. A window starts the bake
// before it waits for its GL context (a software driver takes a good part of the start-up to
// come up), and the renderer takes the fonts once it is made. Where there are no threads (the
// browser build) each font is baked when it is taken, as it was before.

#include <future>
#include <memory>

#include "platform/render/Font.h"

namespace platform {

class FontBake {
  public:
    // Starts baking both fonts; calling it again changes nothing.
    void Start();
    bool Started() const { return started_; }
    // The baked font (null when it could not be loaded, or was taken before); waits for its bake.
    std::unique_ptr<Font> TakeBold() { return Take(bold_); }
    std::unique_ptr<Font> TakeRegular() { return Take(regular_); }

  private:
    static std::unique_ptr<Font> Take(std::future<std::unique_ptr<Font>>& bake);

    bool started_ = false;
    std::future<std::unique_ptr<Font>> bold_;
    std::future<std::unique_ptr<Font>> regular_;
};

}  // namespace platform
