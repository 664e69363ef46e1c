// A known scene drawn offscreen through the engine's render phase: the pixels show the objects
// where the camera should see them and the UI on top, with the toolkit's y-up rectangles the
// right way up.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

struct Expected {
    const char* what;
    int x, y;  // pixels from the top left
    Rgba8 colour;
};

bool Near(Rgba8 a, Rgba8 b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

MeshRenderer& Box(Engine& engine, const char* name, Vector3 position, Color colour) {
    SceneObject& o = engine.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* renderer = o.AddComponent<MeshRenderer>(MeshKind::Box);
    renderer->SetSharedMaterial(std::make_shared<Material>(name, colour, MaterialShader::Unlit));
    return *renderer;
}

TEST(SceneDrawTest, ObjectsAndUiAppearWhereTheCameraAndCanvasPutThem) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gl::GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.vsync = false;
    options.samples = 0;
    std::string error;
    std::unique_ptr<gl::GlContext> context = gl::GlContext::Create(options, &error);
    if (!context) {
        GTEST_SKIP() << "no GL context could be created: " << error;
    }

    Engine engine({.seed = 1, .screenWidth = kWidth, .screenHeight = kHeight});
    SceneObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera* camera = cameraObject.AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    Box(engine, "Left", {-2, 0, 0}, colors::red);
    Box(engine, "Right", {2, 0, 0}, colors::blue);
    SceneObject& canvas = ui::UiLayout::CreateCanvas(engine, "Hud");
    SceneObject& strip = ui::UiLayout::CreateChild(
        canvas, "TopStrip",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 200}, .pivot = {0.5f, 1}});
    ui::UiLayout::AddImage(strip, colors::green);

    SceneDrawer& drawer = engine.GetModule<SceneDrawer>();
    ASSERT_TRUE(drawer.Attach(*context, &error)) << error;
    engine.Step(1.0 / 60.0);
    ASSERT_EQ(drawer.FramesDrawn(), 1);
    Bitmap pixels = gl::ReadPixels(kWidth, kHeight);
    if (const char* keep = std::getenv("JR_KEEP_PNG")) {
        WritePng(pixels, keep);
    }
    drawer.Detach();

    // At 10 units the 60 degree view is 11.5 units high and 6.5 wide: x = 2 lies 55 px off centre.
    const Expected expected[] = {
        {"red box on the left", 35, 170, {255, 0, 0, 255}},
        {"blue box on the right", 145, 170, {0, 0, 255, 255}},
        {"background between them", 90, 170, {0, 0, 0, 255}},
        {"green strip along the top", 90, 10, {0, 255, 0, 255}},
        {"background below the strip", 10, 60, {0, 0, 0, 255}},
    };
    for (const Expected& e : expected) {
        const Rgba8 got = pixels.At(e.x, e.y);
        EXPECT_TRUE(Near(got, e.colour)) << e.what << " at " << e.x << "," << e.y << ": got "
                                         << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
}

}  // namespace
}  // namespace platform
