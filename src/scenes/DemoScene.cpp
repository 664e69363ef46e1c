/*
 * Places three objects in a row, each turning about its Y axis at its own constant speed.
 */
#include "scenes/DemoScene.h"

#include "platform/core/Engine.h"

namespace scenes {

namespace {
class Spinner : public platform::Component {
  public:
    explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}
    // Multiplying by the frame time keeps the speed independent of the frame rate.
    void OnUpdate() override { GetTransform().Rotate({0, speed_ * GetTime().deltaTime, 0}); }

  private:
    float speed_;
};
}  // namespace

void BuildDemoScene(platform::SceneBuild& build) {
    platform::Scene& scene = build.GetScene();
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& o = scene.CreateObject("Spinner" + std::to_string(i));
        // Gives x = -2, 0 and 2, with speeds of 45, 90 and 135 degrees per second.
        o.GetTransform().SetPosition({static_cast<float>(i - 1) * 2.0f, 0, 5});
        o.AddComponent<Spinner>(45.0f * static_cast<float>(i + 1));
    }
}

}  // namespace scenes
