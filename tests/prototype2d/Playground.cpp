#include "Playground.h"

#include "gameplay/Splatter.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace playground {

namespace {
class SplatRecorder : public platform::Component {
  public:
    explicit SplatRecorder(std::shared_ptr<SplatLog> log) : log_(std::move(log)) {}
    // Logging on creation also catches a copy that is destroyed before the frame ends.
    void OnCreate() override { log_->positions.push_back(GetTransform().Position()); }

  private:
    std::shared_ptr<SplatLog> log_;
};
}  // namespace

void ScriptedInput::Sample(long, int, int, platform::InputFrame& frame) {
    frame.pointerPresent = true;
    frame.pointerPosition = position;
    frame.pointerDown = down;
    frame.pointerUp = up;
    frame.pointerHeld = held;
    frame.keysDown = keysDown;
    frame.keysUp = keysUp;
    // Presses and releases last one sample. The held flag and the position stay until a pointer
    // method changes them, so a drag can span several frames.
    down = up = false;
    keysDown.clear();
    keysUp.clear();
}

Playground::Playground()
    : engine(platform::EngineConfig{7, 540, 960}),
      input(std::make_shared<ScriptedInput>()),
      splats(std::make_shared<SplatLog>()) {
    engine.GetInput().SetSource(input);
    platform::SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
}

// Needs a main camera in the engine, which the constructor provides. The point is taken on the
// plane z = 0 and the depth of the result is dropped.
Vector2 Playground::ScreenAt(Vector2 world) {
    platform::Camera* camera = platform::Camera::Main(engine);
    return Vector2(camera->WorldToScreenPoint(Vector3(world, 0.0f)));
}

void Playground::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Playground::PointerDown(Vector2 world) {
    input->position = ScreenAt(world);
    input->down = true;
    input->held = true;
    Frame();
}

void Playground::PointerMove(Vector2 world) {
    input->position = ScreenAt(world);
    Frame();
}

void Playground::PointerUp(Vector2 world) {
    input->position = ScreenAt(world);
    input->up = true;
    input->held = false;
    Frame();
}

void Playground::Tap(Vector2 world) {
    input->position = ScreenAt(world);
    input->down = true;
    input->up = true;
    // The button is already up again when the frame ends, so a tap never counts as held.
    input->held = false;
    Frame();
}

// Takes no frame itself: the press is delivered by the next one. The key is not released until a
// test adds it to keysUp.
void Playground::HoldKey(platform::Key key) {
    input->keysDown.push_back(key);
}

platform::TemplatePtr Playground::SplatTemplate() {
    // The template captures its own reference to the log rather than the playground, so the log
    // lives as long as the template does.
    std::shared_ptr<SplatLog> log = splats;
    return platform::MakeTemplate("Splat", [log](platform::SceneObject& root) {
        root.AddComponent<platform::MeshRenderer>(platform::MeshKind::Quad);
        root.AddComponent<game::Splatter>();
        root.AddComponent<SplatRecorder>(log);
    });
}

}  // namespace playground
