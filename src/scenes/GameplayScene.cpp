#include "scenes/GameplayScene.h"

#include <cmath>
#include <memory>

#include "content/StageSet.h"
#include "gameplay/BallPalette.h"
#include "gameplay/CameraControler.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/ImpactFeedback.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/PlayerControler.h"
#include "gameplay/Shoot.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/GameplayTemplates.h"
#include "scenes/RunnerAnimatorController.h"
#include "scenes/ShopItems.h"
#include "scenes/TrackPieces.h"

namespace scenes {

namespace {

// Returns a reference to the one stored builder so that the setter can replace it. Being a
// function-local static, it is constructed at the first call, whichever caller comes first. It
// stays empty, and tests false, until a builder is set.
GameplayHudBuilder& HudBuilder() {
    static GameplayHudBuilder builder;
    return builder;
}

// Makes a new material on each call, even for the same name and colour, so changing one part's
// material leaves the other parts alone.
platform::MaterialPtr Paint(const char* name, platform::Color color) {
    return std::make_shared<platform::Material>(name, color);
}

// Position and scale are relative to the parent, so the part moves with it. The name is used for
// both the object and its material, and the only component added here is a renderer.
void AddPart(platform::SceneObject& parent, const char* name, platform::MeshKind kind,
             platform::Vector3 position, platform::Vector3 scale, platform::Color color) {
    platform::SceneObject& part = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<platform::MeshRenderer>(kind)->SetSharedMaterial(Paint(name, color));
}

// A chunky little juggler posed by the animator, in the shop skin the player chose: its body
// colour, a backpack and the skin's hat.
void AddHat(platform::SceneObject& body, const RunnerSkin& skin) {
    // The brim is the hat colour at 70% brightness, and opaque whatever the hat's alpha: a red of
    // 0.5 becomes 0.35.
    const platform::Color brim{skin.hat.r * 0.7f, skin.hat.g * 0.7f, skin.hat.b * 0.7f, 1};
    switch (skin.hatKind) {
        case HatKind::None:
            return;
        case HatKind::Cap:
            AddPart(body, "Cap", platform::MeshKind::Sphere, {0, 1.95f, 0}, {0.55f, 0.3f, 0.55f},
                    skin.hat);
            AddPart(body, "Peak", platform::MeshKind::Box, {0, 1.9f, 0.3f}, {0.4f, 0.06f, 0.3f},
                    brim);
            return;
        case HatKind::TopHat:
            AddPart(body, "Brim", platform::MeshKind::Cylinder, {0, 1.95f, 0}, {0.7f, 0.03f, 0.7f},
                    brim);
            AddPart(body, "Crown", platform::MeshKind::Cylinder, {0, 2.2f, 0},
                    {0.42f, 0.25f, 0.42f}, skin.hat);
            return;
        case HatKind::Crown:
            AddPart(body, "Band", platform::MeshKind::Cylinder, {0, 2.0f, 0}, {0.5f, 0.08f, 0.5f},
                    skin.hat);
            for (int i = 0; i < 5; ++i) {
                // Spaces the points 72 degrees apart on a circle of radius 0.2 around the head: i
                // = 0 lands at x = 0.2, z = 0, and i = 1 at about x = 0.06, z = 0.19.
                float angle = static_cast<float>(i) * 2.0f * platform::math::kPi / 5.0f;
                AddPart(body, "Point", platform::MeshKind::Box,
                        {0.2f * std::cos(angle), 2.15f, 0.2f * std::sin(angle)},
                        {0.1f, 0.18f, 0.1f}, skin.hat);
            }
            return;
    }
}

// Puts the skinned body under the runner and the hat under the body, so both follow the runner's
// transform. The renderer is returned because the runner's controller needs it.
platform::SkinnedMeshRenderer& AddCharacter(platform::SceneObject& runner, const RunnerSkin& look) {
    platform::Engine& engine = runner.GetEngine();
    platform::SceneObject& body = engine.CreateObject("Body", &runner.GetTransform());
    auto* skin = body.AddComponent<platform::SkinnedMeshRenderer>(platform::BodyPart::WholeBody);
    skin->SetSharedMaterial(Paint("Skin", look.body));
    skin->trim = look.trim;
    // The hats were cut for a smaller head; the mount lifts them onto the figure's.
    platform::SceneObject& mount = engine.CreateObject("HatMount", &body.GetTransform());
    mount.GetTransform().SetLocalPosition({0, 0.08f, 0.02f});
    // Hat parts are measured from this mount: a cap at height 1.95 ends up at 2.03 in the body's
    // space. Hats become 8% wider and deeper but keep their height.
    mount.GetTransform().SetLocalScale({1.08f, 1.0f, 1.08f});
    AddHat(mount, look);
    return *skin;
}

// Builds the runner with its physics, animation, figure and ball ring, then wires the controller
// to them. The joystick is not set here; the scene builder adds it afterwards. A null instruction
// is allowed and leaves the controller's field as it was.
platform::SceneObject& AddRunner(platform::Scene& scene, platform::SceneObject*& instruction,
                                 const RunnerSkin& look) {
    platform::SceneObject& runner = scene.CreateObject("Runner");
    auto* body = runner.AddComponent<platform::Rigidbody>();
    // Forces and gravity do not move a kinematic body, so the runner's motion is left to code. The
    // collider below is a trigger, which reports overlaps without pushing anything away.
    body->isKinematic = true;
    body->useGravity = false;
    body->continuousCollision = true;  // thin gates and pickups must not slip between two steps
    auto* trigger = runner.AddComponent<platform::BoxCollider>();
    trigger->isTrigger = true;
    // A centre at height 1 with a height of 2 makes the box reach from the runner's origin to 2
    // units above it.
    trigger->center = {0, 1, 0};
    trigger->size = {1.0f, 2.0f, 1.0f};
    auto* animator = runner.AddComponent<platform::Animator>(
        MakeRunnerAnimatorController(std::make_shared<game::Shoot>()));

    platform::SkinnedMeshRenderer& skin = AddCharacter(runner, look);

    // Being a child of the runner lets the ring travel with it, and is also how the scene builder
    // finds it again through GetComponentInChildren.
    platform::SceneObject& ringObject = scene.CreateObject("Ring", &runner.GetTransform());
    ringObject.GetTransform().SetLocalPosition({0, 0.6f, 0});
    auto* ring = ringObject.AddComponent<game::JuggleObjects>();
    ring->ballObject = RingBallTemplate();
    ring->shootBall = ShotBallTemplate();
    ring->speed = 60.0f;

    auto* controler = runner.AddComponent<game::PlayerControler>();
    controler->animator = animator;
    controler->jo = ring;
    controler->smr = &skin;
    controler->glowMaterial = Paint("Glow", {1, 1, 1, 1});
    controler->winBlast = CelebrationTemplate();
    controler->sparkle = SparkleTemplate();
    if (instruction) {
        controler->instructionText = instruction;
    }
    return runner;
}

// Islands far out on the water, half lost in the haze; they travel with the camera, so the
// horizon keeps its shape all along the track.
void AddHorizon(platform::SceneObject& anchor) {
    struct Island {
        platform::Vector3 at, size;
    };
    // The centres lie 5 to 7 units below the anchor and the spheres are flattened, so what rises
    // above that level is a low hill rather than a ball.
    const Island islands[] = {{{-70, -5, 125}, {55, 16, 30}},
                              {{-28, -7, 135}, {30, 12, 20}},
                              {{45, -6, 128}, {40, 18, 26}},
                              {{92, -5, 118}, {50, 13, 30}}};
    for (const Island& island : islands) {
        AddPart(anchor, "Island", platform::MeshKind::Sphere, island.at, island.size,
                {0.42f, 0.62f, 0.5f, 1});
    }
}

void AddCamera(platform::Scene& scene, platform::SceneObject& runner, game::JuggleObjects* ring) {
    // The rig has two levels: the follower sits on the anchor, and the camera hangs below it at a
    // fixed local offset.
    platform::SceneObject& anchor = scene.CreateObject("CameraAnchor");
    platform::SceneObject& cameraObject = scene.CreateObject("Main Camera", &anchor.GetTransform());
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetLocalPosition({0, 14, -17});
    // The position has to be set first, because the direction is worked out from it. With the
    // anchor at the origin, the view drops 13 units over 26 units ahead, about 27 degrees
    // downwards.
    cameraObject.GetTransform().LookAt({0, 1, 9});
    auto* camera = cameraObject.AddComponent<platform::Camera>();
    // Wide enough on a 9:16 screen for a runner at either limit and the rail beside it.
    camera->fieldOfView = 72.0f;
    // Phones taller than 9:16 see the same track width and more of it ahead and behind.
    camera->keepWidthBelowAspect = 9.0f / 16.0f;
    camera->backgroundColor = {0.55f, 0.8f, 0.98f, 1};
    camera->skyTopColor = {0.22f, 0.48f, 0.9f, 1};
    camera->fogColor = {0.8f, 0.91f, 0.99f, 1};
    auto* follow = anchor.AddComponent<game::CameraControler>();
    follow->playerObject = &runner;
    follow->mc = camera;
    follow->jo = ring;
    // The shake is given the camera object, not the anchor. The islands are children of the
    // anchor, so they do not inherit the shake.
    anchor.AddComponent<game::ImpactFeedback>()->shaken = &cameraObject;
    AddHorizon(anchor);

    platform::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<platform::Light>(platform::LightType::Directional);
}

platform::SceneObject& AddCanvas(platform::Scene& scene, const char* name, int sortOrder) {
    platform::SceneObject& object = scene.CreateObject(name);
    object.AddComponent<platform::ui::RectTransform>()->Stretch();
    // The higher order goes on top: the HUD uses 10 and the controls use 0.
    object.AddComponent<platform::ui::Canvas>()->sortOrder = sortOrder;
    return object;
}

// The stick's round pad and knob, drawn once per process (when first shown) and shared by every
// level load.
const std::shared_ptr<const platform::Bitmap>& StickPadSprite() {
    static const std::shared_ptr<const platform::Bitmap> pad =
        std::make_shared<const platform::Bitmap>(
            platform::Bitmap::Deferred(260, 260, [] { return platform::Sprites::Circle(260); }));
    return pad;
}

const std::shared_ptr<const platform::Bitmap>& StickKnobSprite() {
    static const std::shared_ptr<const platform::Bitmap> knob =
        std::make_shared<const platform::Bitmap>(
            platform::Bitmap::Deferred(110, 110, [] { return platform::Sprites::Circle(110); }));
    return knob;
}

// The steering stick covers the whole screen below the HUD; the instruction sits on top of it.
platform::SceneObject* AddControls(platform::Scene& scene) {
    namespace UiLayout = platform::ui::UiLayout;
    platform::SceneObject& events = scene.CreateObject("EventSystem");
    events.AddComponent<platform::ui::EventSystem>();

    platform::SceneObject& canvas = AddCanvas(scene, "ControlsCanvas", 0);
    platform::SceneObject& area = UiLayout::CreateStretched(canvas, "StickArea");
    UiLayout::AddImage(area, platform::colors::clear);
    platform::SceneObject& background =
        UiLayout::CreateAt(area, "Background", {0.5f, 0.5f}, {260, 260});
    UiLayout::AddImage(background, {1, 1, 1, 0.35f}).SetSprite(StickPadSprite());
    // The knob is a child of the pad, so its position is relative to the pad's. Centred, it has
    // (260 - 110) / 2 = 75 units of pad on every side.
    platform::SceneObject& handle =
        UiLayout::CreateAt(background, "Handle", {0.5f, 0.5f}, {110, 110});
    UiLayout::AddImage(handle, {1, 1, 1, 0.75f}).SetSprite(StickKnobSprite());
    auto* stick = area.AddComponent<platform::ui::Joystick>();
    // Pad first, knob second: both arguments have the same type, so the compiler would not notice
    // a swap.
    stick->SetGraphics(background.GetComponent<platform::ui::RectTransform>(),
                       handle.GetComponent<platform::ui::RectTransform>());

    platform::SceneObject& instruction =
        UiLayout::CreateAt(canvas, "Instruction", {0.5f, 0.3f}, {900, 120});
    auto* text = instruction.AddComponent<platform::ui::Text>();
    text->text = "HOLD TO SHOOT!";
    text->fontSize = 72;
    text->bold = true;
    // Deep ink: the instruction sits over the light track.
    text->color = {0.2f, 0.16f, 0.4f, 1};
    // Starts hidden. The pointer returned here reaches the runner's controller, which holds it as
    // its instruction text.
    instruction.SetActive(false);
    return &instruction;
}

}  // namespace

// Replaces the builder set before. It has to run before the scene is built, as a HUD already made
// is not rebuilt here; passing an empty builder leaves later scenes with a bare HUD canvas.
void SetGameplayHudBuilder(GameplayHudBuilder builder) {
    HudBuilder() = std::move(builder);
}

void BuildGameplayScene(platform::SceneBuild& build, const StageSet& stages,
                        const ShopCatalogue& catalogue) {
    platform::Scene& scene = build.GetScene();

    platform::SceneObject& bootstrap = scene.CreateObject("GamePlay");
    auto* designer = bootstrap.AddComponent<game::LevelDesigner>();
    designer->stages = stages.Templates();
    bootstrap.AddComponent<game::GamePlayControler>();
    // Balls and the runner wear what the player chose in the shop.
    auto* palette = bootstrap.AddComponent<game::BallPalette>();
    // The selection is read once per build, and nothing in this function watches for a later
    // change in the shop.
    const BallStyle& style = SelectedBallStyle(catalogue);
    // Fills palette slots 0 to 2, so both the style and the palette need at least three kinds.
    for (int kind = 0; kind < 3; ++kind) {
        palette->kinds[kind] = style.kinds[kind];
    }

    platform::SceneObject* instruction = AddControls(scene);
    platform::SceneObject& runner = AddRunner(scene, instruction, SelectedRunnerSkin(catalogue));
    AddCamera(scene, runner, runner.GetComponentInChildren<game::JuggleObjects>());
    if (auto* controler = runner.GetComponent<game::PlayerControler>()) {
        // AddControls returns only the instruction, so the stick is looked up by the name given
        // there. If the two names drift apart, the lookup yields null and the runner is left
        // without a joystick, with no error raised here.
        if (platform::SceneObject* area = scene.FindByName("StickArea")) {
            controler->joystick = area->GetComponent<platform::ui::Joystick>();
        }
    }

    platform::SceneObject& hud = AddCanvas(scene, "HUD", 10);
    // The canvas exists even when no builder is set; it then simply stays empty. The builder runs
    // last, so it can find the runner, camera and controls already in the scene.
    if (HudBuilder()) {
        HudBuilder()(build, hud);
    }
}

}  // namespace scenes
