// The level drawn offscreen as the window draws it: sky above, the track ahead of the runner,
// the runner where the camera says it stands. Positions come from the scene's own camera, so
// the checks follow the level's layout instead of fixed pixels.

#include <gtest/gtest.h>

#include <cstdlib>

#include "gameplay/PlayerControler.h"
#include "platform/render/Camera.h"
#include "platform/render/PngFile.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameplayFixture.h"
#include "support/KeepGlDriversLoaded.h"

namespace {

using platform::Rgba8;

int Distance(Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The HUD's level title, wherever the layout puts it.
platform::ui::Text* FindLevelTitle(platform::Engine& engine) {
    for (auto* canvas : platform::ui::CanvasesInDrawOrder(engine)) {
        std::vector<platform::ui::Graphic*> graphics;
        canvas->CollectGraphics(graphics);
        for (auto* g : graphics) {
            auto* text = dynamic_cast<platform::ui::Text*>(g);
            if (text && text->text.rfind("Level ", 0) == 0) {
                return text;
            }
        }
    }
    return nullptr;
}

TEST(GameplayDrawTest, SkyTrackRunnerAndHudAreWhereTheSceneSaysTheyAre) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testsupport::GameplayFixture game;
    platform::gl::GlContextOptions options;
    options.width = game.engine.ScreenWidth();
    options.height = game.engine.ScreenHeight();
    options.headless = true;
    options.vsync = false;
    options.samples = 0;
    std::string error;
    auto context = platform::gl::GlContext::Create(options, &error);
    if (!context) {
        GTEST_SKIP() << "no GL context could be created: " << error;
    }
    game.Load();
    game.Step(30);
    auto& drawer = game.engine.GetModule<platform::SceneDrawer>();
    ASSERT_TRUE(drawer.Attach(*context, &error)) << error;
    game.Step();
    const int width = options.width, height = options.height;
    platform::Bitmap pixels = platform::gl::ReadPixels(width, height);
    if (const char* keep = std::getenv("JR_KEEP_PNG")) {
        platform::WritePng(pixels, keep);
    }
    drawer.Detach();

    platform::Camera* camera = platform::Camera::Main(game.engine);
    auto* runner = game.engine.FindObjectOfType<game::PlayerControler>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(runner, nullptr);
    auto pixelAt = [&](const platform::Vector3& world) {
        const platform::Vector3 s = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = height - 1 - static_cast<int>(s.y);
        EXPECT_GT(s.z, 0.0f) << "in front of the camera";
        EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << x << "," << y;
        return pixels.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    };

    const Rgba8 sky = pixels.At(5, 5);
    EXPECT_EQ(Distance(sky, pixels.At(width - 6, 5)), 0) << "both top corners show the sky";
    const platform::Vector3 feet = runner->GetTransform().Position();
    // A little ahead and to the side, clear of the start-up texts over the runner.
    const Rgba8 track = pixelAt(feet + platform::Vector3(4.0f, 0, 2.0f));
    EXPECT_GT(Distance(track, sky), 60) << "the track lies under the runner, not the sky";
    const Rgba8 body = pixelAt(feet + platform::Vector3(0, 1.2f, 0));
    EXPECT_GT(Distance(body, track), 60) << "the runner stands out from the track";
    EXPECT_GT(Distance(body, sky), 60);

    // The level title sits in the top bar, and its glyphs are drawn inside its rect.
    platform::ui::Text* title = FindLevelTitle(game.engine);
    ASSERT_NE(title, nullptr) << "the HUD shows the level";
    const platform::ui::UiRect rect = title->GetRectTransform()->WorldRect();
    EXPECT_GT(rect.y, height * 0.8f) << "in the top fifth of the screen (y up)";
    const platform::Color c = title->DrawnColor();
    const Rgba8 ink{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                    static_cast<uint8_t>(c.b * 255), 255};
    int inked = 0, total = 0;
    for (int y = static_cast<int>(height - rect.y - rect.height); y < height - rect.y; ++y) {
        for (int x = static_cast<int>(rect.x); x < rect.x + rect.width; ++x, ++total) {
            inked += Distance(pixels.At(x, y), ink) < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, total / 50) << "the title's text shows in its rect";
}

}  // namespace
