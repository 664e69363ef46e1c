/*
 * Builds a scene that shows the player's current choices: the runner in the selected skin, two
 * enemies and the three balls on a turning stand, under a title and a button back to the track.
 * BuildShowroomScene looks up the skin and ball style once and passes them to AddStage for the 3D
 * part and AddOverlay for the canvas. Objects parented to the stand turn with it, while the
 * camera, light and floor stay put. The choices are read during the build, so a later change shows
 * only when the scene is built again.
 */
#include "scenes/ShowroomScene.h"

#include <memory>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/LookSprites.h"
#include "scenes/ShopItems.h"
#include "scenes/UiKit.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace {

using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vector3;

// Turns the stand slowly so every side of the figures shows.
class Turntable : public platform::Component {
  public:
    float degreesPerSecond = 25.0f;
    void OnUpdate() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: 25 degrees a
        // second is a full turn in 14.4 seconds.
        GetTransform().Rotate({0, degreesPerSecond * GetTime().deltaTime, 0});
    }
};

// Makes a new material on each call, so parts of the same colour do not share one and can be
// recoloured separately.
platform::MaterialPtr Paint(const std::string& name, const Color& color) {
    return std::make_shared<platform::Material>(name, color);
}

// Position and scale are relative to `parent`, so a part also takes on its parent's turn and
// scaling.
SceneObject& Part(SceneObject& parent, const std::string& name, MeshKind kind,
                  const Vector3& position, const Vector3& scale, const Color& color) {
    SceneObject& part = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<platform::MeshRenderer>(kind)->SetSharedMaterial(Paint(name, color));
    return part;
}

// The pieces are children of the figure, so they follow its facing and its slender scaling.
// Offsets are in the figure's own space, where +Z is the front: the cap's brim sits at z 0.3.
void AddHat(SceneObject& figure, const RunnerSkin& skin) {
    switch (skin.hatKind) {
        case HatKind::None:
            return;
        case HatKind::Cap:
            Part(figure, "Cap", MeshKind::Sphere, {0, 1.95f, 0}, {0.55f, 0.3f, 0.55f}, skin.hat);
            Part(figure, "Brim", MeshKind::Box, {0, 1.9f, 0.3f}, {0.45f, 0.05f, 0.35f}, skin.hat);
            return;
        case HatKind::TopHat:
            Part(figure, "Brim", MeshKind::Cylinder, {0, 1.95f, 0}, {0.7f, 0.03f, 0.7f}, skin.hat);
            Part(figure, "Crown", MeshKind::Cylinder, {0, 2.2f, 0}, {0.42f, 0.25f, 0.42f},
                 skin.hat);
            return;
        case HatKind::Crown:
            Part(figure, "Crown", MeshKind::Cylinder, {0, 2.0f, 0}, {0.5f, 0.1f, 0.5f}, skin.hat);
            for (int i = 0; i < 5; ++i) {
                // Five points 72 degrees apart on a circle of radius 0.22. Point 0 is at the front
                // (x 0, z 0.22) and point 1 at about x 0.21, z 0.07.
                float angle = glm::radians(72.0f * static_cast<float>(i));
                Part(figure, "Point" + std::to_string(i), MeshKind::Sphere,
                     {0.22f * std::sin(angle), 2.15f, 0.22f * std::cos(angle)},
                     {0.09f, 0.09f, 0.09f}, skin.hat);
            }
            return;
    }
}

// The runner's figure, or (`shape` Brute) the enemies' as the level shows them.
SceneObject& Figure(SceneObject& stand, const std::string& name, const Vector3& position,
                    const Color& body, const Look& look,
                    platform::BodyShape shape = platform::BodyShape::Runner) {
    SceneObject& figure = stand.GetEngine().CreateObject(name, &stand.GetTransform());
    figure.GetTransform().SetLocalPosition(position);
    // Facing the camera when the showroom opens; the turntable shows the rest.
    figure.GetTransform().SetLocalEulerAngles({0, 180, 0});
    // A slender look narrows x and z alike and adds a little height. Child parts inherit this: the
    // bun at height 1.9 ends up at 1.995 above the figure's origin.
    float width = look.slender ? 0.85f : 1.0f;
    figure.GetTransform().SetLocalScale({width, look.slender ? 1.05f : 1.0f, width});
    auto* skin =
        figure.AddComponent<platform::SkinnedMeshRenderer>(platform::BodyPart::WholeBody, shape);
    skin->SetSharedMaterial(Paint(name + "Body", body));
    // Placed at negative z, the back of the head. A slender enemy gets the scaling above but no
    // bun.
    if (look.slender && shape == platform::BodyShape::Runner) {
        Part(figure, "HairBun", MeshKind::Sphere, {0, 1.9f, -0.2f}, {0.25f, 0.25f, 0.25f},
             look.hair);
    }
    return figure;
}

void AddStage(platform::Scene& scene, const RunnerSkin& skin, const BallStyle& balls) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // The camera stands on the -Z side looking towards +Z, which is why Figure turns its figures
    // by 180 degrees. Moving it to another side means changing that angle too.
    cameraObject.GetTransform().SetPosition({0, 3.2f, -7.5f});
    cameraObject.GetTransform().LookAt({0, 1.2f, 0});
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = {0.24f, 0.20f, 0.36f, 1};

    SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({45, -35, 0});
    sun.AddComponent<platform::Light>(platform::LightType::Directional);

    SceneObject& floor = scene.CreateObject("Floor");
    floor.GetTransform().SetLocalScale({30, 1, 30});
    floor.AddComponent<platform::MeshRenderer>(MeshKind::Plane)
        ->SetSharedMaterial(Paint("Floor", {0.35f, 0.32f, 0.45f, 1}));

    SceneObject& stand = scene.CreateObject("Stand");
    // The turntable goes on the stand alone; whatever should rotate has to be added as its child.
    stand.AddComponent<Turntable>();
    Part(stand, "Plinth", MeshKind::Cylinder, {0, 0.05f, 0}, {4.2f, 0.1f, 4.2f},
         {0.9f, 0.85f, 0.7f, 1});

    // Two separate choices meet here: the shop's skin gives the body colour and the hat, while the
    // stored look gives the build and the hair.
    SceneObject& runner =
        Figure(stand, "Runner", {0, 0.1f, 0}, skin.body, PlayerLook(StoredPlayerLook()));
    AddHat(runner, skin);

    const Look enemyLook = EnemyLook(StoredEnemyLook());
    for (float side : {-1.0f, 1.0f}) {
        // The enemies stand at x -1.4 and 1.4. With z 1.0 they are behind the runner as the scene
        // opens, and their body colour comes from the look, not from the shop.
        Figure(stand, side < 0.0f ? "Enemy0" : "Enemy1", {1.4f * side, 0.1f, 1.0f}, enemyLook.body,
               enemyLook, platform::BodyShape::Brute);
    }

    for (int kind = 0; kind < 3; ++kind) {
        // Centres the row on the stand: kinds 0, 1 and 2 land at x -0.9, 0 and 0.9, on the
        // camera's side of the runner at the start.
        float x = (static_cast<float>(kind) - 1.0f) * 0.9f;
        Part(stand, "Ball" + std::to_string(kind), MeshKind::Sphere, {x, 0.45f, -1.3f},
             {0.6f, 0.6f, 0.6f}, balls.KindColor(kind));
    }
}

void AddOverlay(platform::Scene& scene, platform::Engine& engine, const RunnerSkin& skin,
                const BallStyle& balls) {
    namespace UiLayout = platform::ui::UiLayout;
    SceneObject& events = scene.CreateObject("EventSystem");
    events.AddComponent<platform::ui::EventSystem>();

    SceneObject& canvas = scene.CreateObject("ShowroomCanvas");
    canvas.AddComponent<platform::ui::RectTransform>()->Stretch();
    canvas.AddComponent<platform::ui::Canvas>();

    // Positions are offsets from the anchor: the title and caption hang 150 and 270 below the top
    // edge, and the button sits 220 above the bottom one.
    SceneObject& title = UiLayout::CreateAt(canvas, "Title", {0.5f, 1.0f}, {1000, 140}, {0, -150});
    UiLayout::AddText(title, "SHOWROOM", 96).bold = true;
    // Two items both named CLASSIC give "CLASSIC RUNNER  -  CLASSIC BALLS".
    const std::string outfit = skin.name + " RUNNER  -  " + balls.name + " BALLS";
    SceneObject& caption =
        UiLayout::CreateAt(canvas, "Caption", {0.5f, 1.0f}, {1000, 80}, {0, -270});
    UiLayout::AddText(caption, outfit, 44);

    SceneObject& back =
        UiLayout::CreateAt(canvas, "BackButton", {0.5f, 0.0f}, {560, 150}, {0, 220});
    platform::ui::Button& button = kit::MakePillButton(back, {560, 150}, theme::kGreen);
    SceneObject& label = UiLayout::CreateStretched(back, "Label");
    UiLayout::AddText(label, "BACK TO THE TRACK", 52).bold = true;
    // The listener runs long after this function has returned, so it captures a plain pointer to
    // the engine, which must outlive the button, and nothing local.
    platform::Engine* owner = &engine;
    button.AddListener([owner] {
        // The load is called outside the assertion, so it does not depend on the assertion being
        // evaluated. The scene named here has to be registered before the button is pressed.
        const bool loading = owner->Scenes().LoadScene(kShowroomReturnScene);
        JR_ASSERT(loading, "the track scene is registered");
    });
}

}  // namespace

// Both references point into `catalogue`, so it must stay alive and unchanged throughout the
// build.
void BuildShowroomScene(platform::SceneBuild& build, const ShopCatalogue& catalogue) {
    const RunnerSkin& skin = SelectedRunnerSkin(catalogue);
    const BallStyle& balls = SelectedBallStyle(catalogue);
    AddStage(build.GetScene(), skin, balls);
    AddOverlay(build.GetScene(), build.GetEngine(), skin, balls);
}

}  // namespace scenes
