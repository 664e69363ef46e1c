#include "scenes/Autoplay.h"

#include "platform/core/Engine.h"

namespace scenes {

namespace {
// Until a scene offers something to play, the bot taps the centre of the screen once a second.
class TappingBot : public platform::InputSource {
  public:
    void Sample(long frameNumber, int width, int height, platform::InputFrame& frame) override {
        frame.pointerPosition = {static_cast<float>(width) * 0.5f,
                                 static_cast<float>(height) * 0.4f};
        frame.pointerPresent = true;
        if (frameNumber % 60 == 30) {
            frame.pointerDown = true;
        } else if (frameNumber % 60 == 36) {
            frame.pointerUp = true;
        }
    }
};
}  // namespace

std::shared_ptr<platform::InputSource> MakeAutoplay(platform::Engine&) {
    return std::make_shared<TappingBot>();
}

}  // namespace scenes
