#include "scenes/Splatter2DScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Splatter.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "prototype2d/BallCOntroller.h"
#include "prototype2d/PlayerController.h"
#include "prototype2d/Shooter.h"
#include "prototype2d/SplashOnTap.h"
#include "prototype2d/TouchMoves.h"
#include "scenes/UiKit.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// The room, in world units. The turret stands at the origin, where its shots aim true.
constexpr float kRoomLeft = -6.0f;
constexpr float kRoomRight = 6.0f;
constexpr float kRoomBottom = -4.0f;
constexpr float kRoomTop = 6.0f;
constexpr float kWallThickness = 0.6f;
// Used both to size bitmaps and to scale them back to units. The fixed bitmap sizes further down,
// such as 80 by 120 for a 0.8 by 1.2 box, rely on 100 and must follow any change.
constexpr float kPixelsPerUnit = 100.0f;
constexpr int kSplatShapes = 4;

std::shared_ptr<const platform::Bitmap> Shared(platform::Bitmap bitmap) {
    return std::make_shared<const platform::Bitmap>(std::move(bitmap));
}

// Rounds a positive length to the nearest pixel, so 0.6 units gives 60. The minimum of 1 keeps a
// tiny size from asking for an empty bitmap.
int Pixels(float units) {
    return std::max(1, static_cast<int>(units * kPixelsPerUnit + 0.5f));
}

platform::SpriteRenderer& AddSprite(SceneObject& o, std::shared_ptr<const platform::Bitmap> bitmap,
                                    const Color& color, int order = 0) {
    auto* sprite = o.AddComponent<platform::SpriteRenderer>();
    sprite->sprite = std::move(bitmap);
    sprite->color = color;
    sprite->pixelsPerUnit = kPixelsPerUnit;
    sprite->sortingOrder = order;
    return *sprite;
}

// Sets the position before the caller adds components, which AddLine relies on. An empty tag is
// skipped, so the object keeps the tag it was created with.
SceneObject& MakeObject(platform::Scene& scene, const std::string& name, const Vector3& position,
                        const std::string& tag = "", int layer = 0) {
    SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(position);
    if (!tag.empty()) {
        o.SetTag(tag);
    }
    o.SetLayer(layer);
    return o;
}

// Centres the view on the room, at (0, 1) with the present limits. The screen size is read once,
// here, so the fit is that of the moment the scene is built.
void MakeCamera(platform::SceneBuild& build) {
    SceneObject& o = MakeObject(
        build.GetScene(), "Main Camera",
        {(kRoomLeft + kRoomRight) * 0.5f, (kRoomBottom + kRoomTop) * 0.5f, -10.0f}, "MainCamera");
    auto* camera = o.AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->backgroundColor = {0.95f, 0.93f, 0.88f, 1.0f};
    // Fit the whole room, walls included, whatever the screen's shape.
    const float aspect = static_cast<float>(build.GetEngine().ScreenWidth()) /
                         static_cast<float>(std::max(1, build.GetEngine().ScreenHeight()));
    const float halfWidth = (kRoomRight - kRoomLeft) * 0.5f + kWallThickness + 0.2f;
    const float halfHeight = (kRoomTop - kRoomBottom) * 0.5f + kWallThickness + 0.2f;
    // The size is half the view height, so the half width of 6.8 is divided by the aspect to
    // compare it with the half height of 5.8. At 16:9 it becomes about 3.8 and the height wins; at
    // 9:16 it becomes about 12.1 and the width decides. The lower bound on the aspect avoids
    // dividing by zero.
    camera->orthographicSize = std::max(halfHeight, halfWidth / std::max(aspect, 0.01f));
}

// A solid block that shots and taps paint, lined on its inner face with "Surface" strips one
// unit long: the character splats each strip it runs into.
void MakeWall(platform::Scene& scene, const std::string& name, const Vector2& centre,
              const Vector2& size, const Vector2& innerFace) {
    SceneObject& wall = MakeObject(scene, name, {centre, 0.0f}, "Surface", kSplattableLayer);
    wall.AddComponent<platform::BoxCollider2D>()->size = size;
    AddSprite(wall, Shared(platform::Sprites::RoundedPanel(Pixels(size.x), Pixels(size.y), 12.0f)),
              {0.36f, 0.38f, 0.45f, 1.0f});

    // `innerFace` must be a unit vector along one axis, pointing into the room; its y decides
    // which way the strips run.
    const bool horizontal = innerFace.y != 0.0f;
    const float length = horizontal ? size.x : size.y;
    // Whole strips that fill the wall exactly: the floor's 13.2 units give 13 strips of about
    // 1.015, a side wall's 10 give 10 of 1. A wall shorter than one unit still gets a strip.
    const int strips = std::max(1, static_cast<int>(length));
    const float stripLength = length / static_cast<float>(strips);
    // Steps from the centre to the surface by half the thickness: the floor's centre at y -4.3
    // plus 0.3 gives -4, the bottom of the room.
    const Vector2 face = centre + innerFace * (horizontal ? size.y : size.x) * 0.5f;
    for (int i = 0; i < strips; ++i) {
        const float along = -length * 0.5f + stripLength * (static_cast<float>(i) + 0.5f);
        const Vector2 at = face + (horizontal ? Vector2(along, 0.0f) : Vector2(0.0f, along));
        // Strips keep the default layer 0, so the mask given to the shooter and tap handler
        // selects the wall and not its strips.
        SceneObject& strip =
            MakeObject(scene, name + " Surface " + std::to_string(i), {at, 0.0f}, "Surface");
        auto* box = strip.AddComponent<platform::BoxCollider2D>();
        // A trigger reports contact without blocking, so the wall alone stops bodies. The strip
        // straddles the face and reaches 0.15 into the room, so a body resting against the wall
        // still overlaps it.
        box->isTrigger = true;
        box->size = horizontal ? Vector2(stripLength, 0.3f) : Vector2(0.3f, stripLength);
    }
}

// Floor and ceiling run on past the side walls to fill the corners, and the side walls fit between
// them. Each centre lies half a thickness outside its limit, which puts the inner face on the
// limit itself.
void MakeRoom(platform::Scene& scene) {
    const float width = kRoomRight - kRoomLeft + 2.0f * kWallThickness;
    const float height = kRoomTop - kRoomBottom;
    const float midX = (kRoomLeft + kRoomRight) * 0.5f;
    const float midY = (kRoomBottom + kRoomTop) * 0.5f;
    const float t = kWallThickness;
    MakeWall(scene, "Floor", {midX, kRoomBottom - t * 0.5f}, {width, t}, {0, 1});
    MakeWall(scene, "Ceiling", {midX, kRoomTop + t * 0.5f}, {width, t}, {0, -1});
    MakeWall(scene, "Left Wall", {kRoomLeft - t * 0.5f, midY}, {t, height}, {1, 0});
    MakeWall(scene, "Right Wall", {kRoomRight + t * 0.5f, midY}, {t, height}, {-1, 0});
}

// Coloured shapes the ball passes through and shots and taps paint.
void MakeColourShapes(platform::Scene& scene) {
    struct Shape {
        Vector2 at;
        float size;
        bool round;
        Color color;
    } shapes[] = {
        {{-4.0f, 3.0f}, 1.4f, true, {0.91f, 0.30f, 0.24f, 0.9f}},
        {{3.5f, 3.5f}, 1.2f, false, {0.20f, 0.60f, 0.86f, 0.9f}},
        {{-2.5f, -1.0f}, 1.0f, false, {0.18f, 0.80f, 0.44f, 0.9f}},
        {{4.0f, -1.5f}, 1.3f, true, {0.95f, 0.77f, 0.06f, 0.9f}},
        {{1.0f, 4.2f}, 0.9f, true, {0.61f, 0.35f, 0.71f, 0.9f}},
        {{-4.5f, 0.2f}, 0.8f, false, {0.90f, 0.49f, 0.13f, 0.6f}},
    };
    int index = 0;
    for (const Shape& s : shapes) {
        SceneObject& o = MakeObject(scene, "Colour " + std::to_string(index++), {s.at, 0.0f},
                                    "Colors", kSplattableLayer);
        if (s.round) {
            auto* circle = o.AddComponent<platform::CircleCollider2D>();
            circle->radius = s.size * 0.5f;
            circle->isTrigger = true;
            AddSprite(o, Shared(platform::Sprites::Circle(Pixels(s.size))), s.color, 1);
        } else {
            auto* box = o.AddComponent<platform::BoxCollider2D>();
            box->size = {s.size, s.size};
            box->isTrigger = true;
            AddSprite(
                o, Shared(platform::Sprites::RoundedPanel(Pixels(s.size), Pixels(s.size), 10.0f)),
                s.color, 1);
        }
    }
}

// Draws the splat pictures once and shares their materials among the splats made from the
// template. The lambda captures the list by value, which keeps the materials alive after this
// function returns.
platform::TemplatePtr MakeSplatTemplate() {
    std::vector<platform::MaterialPtr> shapes;
    for (int i = 0; i < kSplatShapes; ++i) {
        auto material = std::make_shared<platform::Material>("Splat " + std::to_string(i),
                                                             platform::colors::white,
                                                             platform::MaterialShader::Transparent);
        material->texture = Shared(platform::Sprites::PaintSplat(128, 17u + 31u * i));
        shapes.push_back(material);
    }
    return platform::MakeTemplate("Splat", [shapes](SceneObject& root) {
        root.GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
        auto* renderer = root.AddComponent<platform::MeshRenderer>(platform::MeshKind::Quad);
        renderer->SetSharedMaterial(shapes.front());
        // Above the shapes, character, shooter and ball, which use 1 to 4, and below the lines at
        // 20.
        renderer->sortingOrder = 5;
        root.AddComponent<game::Splatter>()->materials = shapes;
    });
}

// Both ends start at the object's position, so the line has no length until its points are moved.
// Place the object first, or the line starts somewhere else.
platform::LineRenderer& AddLine(SceneObject& o, const Color& color, float width) {
    auto* line = o.AddComponent<platform::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, o.GetTransform().Position());
    line->SetPosition(1, o.GetTransform().Position());
    line->SetWidth(width);
    line->SetColor(color);
    line->sortingOrder = 20;
    return *line;
}

void MakeCharacter(platform::Scene& scene, const platform::TemplatePtr& splat) {
    SceneObject& o = MakeObject(scene, "Character", {kRoomLeft + 1.5f, kRoomBottom + 0.7f, 0});
    auto* body = o.AddComponent<platform::Rigidbody2D>();
    body->freezeRotation = true;
    body->gravityScale = 3.0f;
    auto* box = o.AddComponent<platform::BoxCollider2D>();
    box->size = {0.8f, 1.2f};
    // With friction the character could cling to a wall while pushing against it.
    box->friction = 0.0f;
    AddSprite(o, Shared(platform::Sprites::RoundedPanel(80, 120, 24.0f)),
              {0.17f, 0.24f, 0.31f, 1.0f}, 3);
    o.AddComponent<game::PlayerController>()->splatter = splat;
}

void MakeShooter(platform::Scene& scene, const platform::TemplatePtr& splat) {
    SceneObject& o = MakeObject(scene, "Shooter", {0, 0, 0});
    AddSprite(o, Shared(platform::Sprites::Circle(60)), {0.10f, 0.10f, 0.12f, 1.0f}, 4);
    AddLine(o, {0.10f, 0.10f, 0.12f, 0.5f}, 0.04f);
    // The mask is a set of bits, not a layer number: layer 8 becomes 1 << 8, or 256.
    o.AddComponent<game::Shooter>(1 << kSplattableLayer)->splatter = splat;
}

// The 60 pixel circle is 0.6 units across and matches the collider radius of 0.3; change them
// together.
void MakeBall(platform::Scene& scene, const platform::TemplatePtr& splat) {
    SceneObject& o = MakeObject(scene, "Ball", {2.5f, -2.5f, 0});
    AddSprite(o, Shared(platform::Sprites::Circle(60)), platform::colors::white, 4);
    AddLine(o, {1.0f, 1.0f, 1.0f, 0.8f}, 0.06f).SetEnabled(false);
    // A billiard ball: no gravity, lively bounces; the controller's own slow-down stops it.
    auto* body = o.AddComponent<platform::Rigidbody2D>();
    body->gravityScale = 0.0f;
    auto* circle = o.AddComponent<platform::CircleCollider2D>();
    circle->radius = 0.3f;
    circle->bounciness = 0.8f;
    circle->friction = 0.1f;
    o.AddComponent<game::BallCOntroller>()->splatter = splat;
}

// A pill button with a bold caption on `parent`.
platform::ui::Button& CaptionButton(SceneObject& parent, const std::string& name,
                                    const std::string& caption, const platform::Vector2& anchor,
                                    const platform::Vector2& size,
                                    const platform::Vector2& offset) {
    namespace UiLayout = platform::ui::UiLayout;
    SceneObject& object = UiLayout::CreateAt(parent, name, anchor, size, offset);
    platform::ui::Button& button = kit::MakePillButton(object, size, theme::kBlue);
    SceneObject& text = UiLayout::CreateStretched(object, "Caption");
    UiLayout::AddText(text, caption, 52, platform::colors::white).bold = true;
    return button;
}

void MakeHint(platform::Scene& scene) {
    namespace UiLayout = platform::ui::UiLayout;
    SceneObject& canvas = scene.CreateObject("Hint Canvas");
    canvas.AddComponent<platform::ui::RectTransform>()->Stretch();
    canvas.AddComponent<platform::ui::Canvas>()->sortOrder = 10;
    // Clear of a notch and a home bar.
    SceneObject& area = UiLayout::CreateStretched(canvas, "SafeArea");
    area.GetComponent<platform::ui::RectTransform>()->safeArea = platform::ui::SafeAreaMode::Inset;

    SceneObject& label = UiLayout::CreateChild(area, "Hint",
                                               {.anchorMin = {0.04f, 1.0f},
                                                .anchorMax = {0.96f, 1.0f},
                                                .anchoredPosition = {0, -130},
                                                .sizeDelta = {0, 200}});
    platform::ui::Text& text =
        UiLayout::AddText(label,
                          "Hold < or > to run, JUMP to jump (or the arrows and space)\n"
                          "Tap: splash and shoot   Drag and release: fling the ball",
                          38, {0.17f, 0.24f, 0.31f, 1.0f});
    text.bestFit = true;
    text.minFontSize = 36;
    text.maxFontSize = 40;

    // The way back to the runner, for players who came here from its settings panel.
    scene.CreateObject("EventSystem").AddComponent<platform::ui::EventSystem>();
    platform::ui::Button& back =
        CaptionButton(area, "BackButton", "BACK", {0.0f, 1.0f}, {280, 120}, {170, -300});
    platform::Engine& engine = scene.GetEngine();
    back.AddListener([&engine] {
        const bool loading = engine.Scenes().LoadScene("Brimvale");
        JR_ASSERT(loading, "the track scene is registered");
    });

    // The keys, for a finger: run left and right at the bottom left, jump at the bottom right.
    const platform::Vector2 pad{200, 180};
    auto* moves = canvas.AddComponent<game::TouchMoves>();
    moves->left = &CaptionButton(area, "RunLeft", "<", {0.0f, 0.0f}, pad, {130, 130});
    moves->right = &CaptionButton(area, "RunRight", ">", {0.0f, 0.0f}, pad, {360, 130});
    moves->jump = &CaptionButton(area, "Jump", "JUMP", {1.0f, 0.0f}, {260, 180}, {-160, 130});
}

}  // namespace

void BuildSplatter2DScene(platform::SceneBuild& build) {
    platform::Scene& scene = build.GetScene();
    const platform::TemplatePtr splat = MakeSplatTemplate();
    MakeCamera(build);
    MakeRoom(scene);
    MakeColourShapes(scene);
    MakeCharacter(scene, splat);
    MakeShooter(scene, splat);
    SceneObject& taps = MakeObject(scene, "Tap Splashes", {0, 0, 0});
    taps.AddComponent<game::SplashOnTap>(1 << kSplattableLayer)->splatter = splat;
    MakeBall(scene, splat);
    MakeHint(scene);
}

}  // namespace scenes
