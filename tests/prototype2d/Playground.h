#pragma once
// A headless 2D playground for the splat components: an orthographic camera looking down +Z at
// the XY plane, scripted pointer and keys, and a splat template that writes down where every copy
// was made. The camera lives in Playground.cpp so that tests can include the 2D physics freely.

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/input/Input.h"

namespace playground {

using platform::Vector2;
using platform::Vector3;

inline constexpr double kFrame = 1.0 / 60.0;

class ScriptedInput : public platform::InputSource {
  public:
    bool down = false;
    bool up = false;
    bool held = false;
    Vector2 position{0, 0};
    std::vector<platform::Key> keysDown;
    std::vector<platform::Key> keysUp;

    void Sample(long, int, int, platform::InputFrame& frame) override;
};

// Where each splat copy was made, in order.
struct SplatLog {
    std::vector<Vector3> positions;
};

class Playground {
  public:
    Playground();

    // Screen pixels that the camera maps onto the world point (x, y).
    Vector2 ScreenAt(Vector2 world);
    void Frame() { engine.Step(kFrame); }
    void Frames(int count);
    // A pointer press, drag and release, one frame each, at world points.
    void PointerDown(Vector2 world);
    void PointerMove(Vector2 world);
    void PointerUp(Vector2 world);
    void Tap(Vector2 world);
    void HoldKey(platform::Key key);

    // A splat copy: a quad mesh renderer with a Splatter, recorded in `splats` on creation.
    platform::TemplatePtr SplatTemplate();

    platform::Engine engine;
    std::shared_ptr<ScriptedInput> input;
    std::shared_ptr<SplatLog> splats;
};

}  // namespace playground
