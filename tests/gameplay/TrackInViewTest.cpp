// The gameplay camera on phone-shaped screens, on the real scene with its HUD: a runner steered to
// either limit, and crashing there, stays on screen with the rails beside it, and the view at the
// start shows track down to the bottom of the screen.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "gameplay/PlayerControler.h"
#include "gameplay/Stage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "support/GameplayFixture.h"

namespace {

// Screen size in pixels, the parameter each test of the suite is run with.
struct Screen {
    int width, height;
};

// GoogleTest finds this by argument type and prints the size in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class TrackInView : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override {
        // The size is set before the scene loads, so the camera and the HUD meet the tested shape
        // from their first frame.
        f.engine.SetScreenSize(GetParam().width, GetParam().height);
        f.Load();
        f.Step();
        runner = f.engine.FindObjectOfType<game::PlayerControler>();
        ASSERT_NE(runner, nullptr);
    }

    void StartRun() { f.Tap(f.Centre(), 0); }

    // The corners of the runner's body and the outer top edges of both rails beside it.
    std::vector<platform::Vector3> RunnerAndRails() {
        std::vector<platform::Vector3> points;
        const platform::Vector3 at = runner->GetTransform().Position();
        const auto* body = runner->Owner().GetComponent<platform::BoxCollider>();
        for (float dx : {-0.5f, 0.5f}) {
            for (float dy : {-0.5f, 0.5f}) {
                // The product is taken per component, so each corner lies half the box size from
                // its centre. The zero depth offset puts all four in one plane facing along the
                // track, and the offsets follow the world axes.
                points.push_back(at + body->center + body->size * platform::Vector3(dx, dy, 0));
            }
        }
        // The rails stand beside the floor, which carries the stage.
        const platform::Transform& stageRoot =
            *f.engine.FindObjectOfType<game::Stage>()->GetTransform().Parent();
        for (int i = 0; i < stageRoot.ChildCount(); ++i) {
            const platform::Transform& t = stageRoot.GetChild(i);
            if (t.Object().Name() != "Rail") {
                continue;
            }
            // Half the world scale is the rail's half extent. A rail at x = -4 that is 0.4 wide
            // gives outward = -1 and an edge at -4.2. The z comes from the runner, so the point
            // lies beside the runner and not at the rail's own middle.
            const platform::Vector3 half = t.LossyScale() * 0.5f;
            const float outward = t.Position().x > 0 ? 1.0f : -1.0f;
            points.push_back({t.Position().x + outward * half.x, t.Position().y + half.y, at.z});
        }
        return points;
    }

    void ExpectAllOnScreen() {
        const platform::Camera* camera = platform::Camera::Main(f.engine);
        ASSERT_NE(camera, nullptr);
        const std::vector<platform::Vector3> points = RunnerAndRails();
        // A rail that was renamed or missing would otherwise just leave fewer points to check, and
        // the test would pass without looking at it.
        ASSERT_EQ(points.size(), 6u) << "four corners of the body and two rails";
        for (const platform::Vector3& point : points) {
            const platform::Vector3 screen = camera->WorldToScreenPoint(point);
            SCOPED_TRACE(testing::Message()
                         << "world (" << point.x << ", " << point.y << ", " << point.z
                         << ") on screen (" << screen.x << ", " << screen.y << ")");
            // The depth is checked too, since a point behind the camera can still project to
            // coordinates within the screen.
            EXPECT_GT(screen.z, 0.0f);
            EXPECT_GE(screen.x, 0.0f);
            EXPECT_LE(screen.x, static_cast<float>(f.engine.ScreenWidth()));
            EXPECT_GE(screen.y, 0.0f);
            EXPECT_LE(screen.y, static_cast<float>(f.engine.ScreenHeight()));
        }
    }

    testsupport::GameplayFixture f;
    game::PlayerControler* runner = nullptr;
};

TEST_P(TrackInView, ARunnerAtEitherLimitAndTheRailsBesideItAreOnScreen) {
    StartRun();
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "right" : "left");
        f.SteerToTheLimit(side);
        // Without this the screen check could pass for a runner that never got near the limit.
        ASSERT_NEAR(runner->GetTransform().Position().x,
                    side > 0 ? runner->maxXPos : runner->minXPos, 0.01f);
        ExpectAllOnScreen();
    }
}

TEST_P(TrackInView, TallerScreensSeeTheTrackAsWideAsANineBySixteenOne) {
    StartRun();
    f.SteerToTheLimit(1.0f);
    const platform::Camera* camera = platform::Camera::Main(f.engine);
    ASSERT_NE(camera, nullptr);
    auto acrossTheScreen = [&](const platform::Vector3& point) {
        return camera->WorldToScreenPoint(point).x / static_cast<float>(f.engine.ScreenWidth());
    };
    // The world points are taken once and projected under both screen sizes. No frame runs in
    // between, so runner and camera stay put and the screen shape is the one thing that changes.
    const std::vector<platform::Vector3> points = RunnerAndRails();
    std::vector<float> across;
    for (const platform::Vector3& point : points) {
        across.push_back(acrossTheScreen(point));
    }
    f.engine.SetScreenSize(540, 960);
    for (size_t i = 0; i < points.size(); ++i) {
        // Positions are compared as fractions of the width: 0.9 is pixel 648 of 720 and pixel 486
        // of 540. The tolerance is about a twentieth of a pixel at 540.
        EXPECT_NEAR(across[i], acrossTheScreen(points[i]), 1e-4f);
    }
}

TEST_P(TrackInView, ARunnerWhoCrashesAtTheLimitStaysOnScreenWhileItFalls) {
    StartRun();
    f.SteerToTheLimit(1.0f);
    platform::SceneObject& obstacle = f.engine.CreateObject("Obstacle");
    obstacle.SetTag("Obstacle");
    runner->HandleContact(obstacle);
    // Six rounds of ten frames, with a check after each, so the fall is sampled along its way and
    // not just at its end.
    for (int frame = 0; frame < 60; frame += 10) {
        f.Step(10);
        ExpectAllOnScreen();
    }
}

TEST_P(TrackInView, AtTheStartTheBottomOfTheScreenLooksOntoTheTrack) {
    const platform::Camera* camera = platform::Camera::Main(f.engine);
    ASSERT_NE(camera, nullptr);
    const platform::Transform& floor = f.engine.FindObjectOfType<game::Stage>()->GetTransform();
    const platform::Vector3 half = floor.LossyScale() * 0.5f;
    const float top = floor.Position().y + half.y;
    const float width = static_cast<float>(f.engine.ScreenWidth());
    // Both corners and the middle of the bottom edge are tried, because the outer rays land
    // furthest to the sides.
    for (float x : {0.0f, 0.5f * width, width}) {
        const platform::Ray ray = camera->ScreenPointToRay(platform::Vector2(x, 0.0f));
        // A level ray would divide by zero below, and a rising one would meet the plane behind the
        // camera.
        ASSERT_LT(ray.direction.y, 0.0f);
        // Solves for the distance at which the ray reaches the floor's top. From height 8 down to
        // 0 with a slope of -0.5 it is -8 / -0.5 = 16.
        const platform::Vector3 ground = ray.GetPoint((top - ray.origin.y) / ray.direction.y);
        SCOPED_TRACE(testing::Message()
                     << "screen x " << x << ": ground at (" << ground.x << ", " << ground.z << ")");
        EXPECT_GE(ground.z, floor.Position().z - half.z) << "water in front of the track";
        EXPECT_LE(std::fabs(ground.x - floor.Position().x), half.x);
    }
}

// The shape the game was laid out on (9:16) and two taller phones.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, TrackInView,
                         ::testing::Values(Screen{540, 960}, Screen{720, 1600}, Screen{1080, 2400}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // which a form such as 540x960 keeps to.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
