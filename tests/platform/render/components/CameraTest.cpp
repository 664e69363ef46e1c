/*
 * Checks how a camera converts between screen pixels, world points, rays and clip space, and which
 * camera counts as the main one. The fixture builds an engine with one posed camera, and its tests
 * run for both perspective and orthographic projection. They hold the conversions against each
 * other and against the matrices, while the plain tests pin them to positions worked out by hand.
 * Screen points are pixels from the bottom left, with z the distance along the forward axis. The
 * screen size belongs to the engine, so a resize changes what the same camera returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Projection {
    std::string name;
    bool orthographic;
};

void PrintTo(const Projection& p, std::ostream* os) {
    *os << p.name;
}

class CameraProjectionTest : public ::testing::TestWithParam<Projection> {
  protected:
    // The camera is moved and turned about two axes, so a swapped axis or a forgotten rotation
    // shows up. Both the field of view and the orthographic size are set; the flag from the
    // parameter decides which applies.
    CameraProjectionTest() {
        SceneObject& object = engine.CreateObject("camera");
        object.GetTransform().SetPosition({1, 6, -10});
        object.GetTransform().SetEulerAngles({20, 15, 0});
        camera = object.AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        camera->orthographic = GetParam().orthographic;
        camera->orthographicSize = 8.0f;
    }

    Engine engine{EngineConfig{.screenWidth = 540, .screenHeight = 960}};
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, ScreenToWorldAndBackIsTheSamePoint) {
    // The centre, two opposite corners, a depth below 1, and a point outside the screen, which
    // must convert too rather than be clamped.
    const Vector3 screenPoints[] = {
        {270, 480, 10}, {0, 0, 1}, {540, 960, 25}, {37, 900, 0.5f}, {-100, 1200, 40}};
    for (const Vector3& screen : screenPoints) {
        SCOPED_TRACE(testing::Message() << screen.x << ", " << screen.y << ", " << screen.z);
        Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f);
    }
}

TEST_P(CameraProjectionTest, CentreOfTheScreenLiesOnTheForwardAxis) {
    const Transform& t = camera->GetTransform();
    ExpectNear(camera->ScreenToWorldPoint({270, 480, 12}), t.Position() + t.Forward() * 12.0f);
}

TEST_P(CameraProjectionTest, RayThroughTheCentreGoesAlongForwardFromTheNearPlane) {
    const Transform& t = camera->GetTransform();
    Ray ray = camera->ScreenPointToRay(Vector2(270, 480));
    ExpectNear(ray.direction, t.Forward());
    // Rays start on the near plane, while the depth given to ScreenToWorldPoint counts from the
    // camera's position.
    ExpectNear(ray.origin, t.Position() + t.Forward() * camera->nearClipPlane);
}

TEST_P(CameraProjectionTest, RayThroughACornerPassesThroughThatCornersWorldPoints) {
    Ray ray = camera->ScreenPointToRay(Vector2(0, 960));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    Vector3 far = camera->ScreenToWorldPoint({0, 960, 30});
    // Gives the distance to the point of the ray nearest to far, which needs the unit length
    // checked above. If far lay off the ray, the two points compared below would differ.
    float along = glm::dot(far - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), far, 1e-2f);
}

TEST_P(CameraProjectionTest, MatricesProjectPointsWhereWorldToScreenPointDoes) {
    const Vector3 world = camera->ScreenToWorldPoint({100, 700, 15});
    glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    Vector3 screen = camera->WorldToScreenPoint(world);
    // Maps -1..1 to 0..540, so an x of 0 lands on pixel 270.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 540, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 960, screen.y, 1e-2f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

// A narrow screen with the width kept from 9:16: the sides sit where a 9:16 screen has them and
// the view grows at the top and bottom; a wider screen keeps the declared vertical extent.
TEST_P(CameraProjectionTest, NarrowScreensKeepTheWidthOfTheKeptAspect) {
    camera->keepWidthBelowAspect = 540.0f / 960.0f;
    // Measured before the resize, at exactly the kept aspect, as the reference for both later
    // screens.
    const Vector3 centre = camera->ScreenToWorldPoint({270, 480, 10});
    const Vector3 rightAt960 = camera->ScreenToWorldPoint({540, 480, 10});
    const float halfHeightAt960 = glm::distance(camera->ScreenToWorldPoint({270, 960, 10}), centre);

    // The aspect drops to 0.45, below the kept 0.5625, so the kept width takes over.
    engine.SetScreenSize(720, 1600);
    ExpectNear(camera->ScreenToWorldPoint({720, 800, 10}), rightAt960);
    // 720 x 1600 is 1.25 times as tall for its width as 540 x 960.
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint({360, 1600, 10}), centre),
                1.25f * halfHeightAt960, kTolerance);
    // The matrices draw what the conversions say.
    const Vector3 world = camera->ScreenToWorldPoint({50, 1500, 12});
    glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * 720, 50, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * 1600, 1500, 1e-2f);

    // An aspect of 1 is above 0.5625, so the kept width plays no part and the declared values must
    // come back unchanged.
    engine.SetScreenSize(960, 960);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint({480, 960, 10}), centre), halfHeightAt960,
                kTolerance);
    EXPECT_EQ(camera->VerticalFieldOfView(), camera->fieldOfView);
    EXPECT_EQ(camera->VerticalSize(), camera->orthographicSize);
}

INSTANTIATE_TEST_SUITE_P(BothProjections, CameraProjectionTest,
                         ::testing::Values(Projection{"Perspective", false},
                                           Projection{"Orthographic", true}),
                         [](const auto& info) { return info.param.name; });

TEST(CameraTest, FieldOfViewIsVerticalAndAspectComesFromTheScreen) {
    Engine engine{EngineConfig{.screenWidth = 500, .screenHeight = 1000}};
    auto* camera = engine.CreateObject("camera").AddComponent<Camera>();
    camera->fieldOfView = 90.0f;

    EXPECT_FLOAT_EQ(camera->Aspect(), 0.5f);
    // Top centre at distance 2: tan(45°) * 2 up; right edge: half of that across.
    ExpectNear(camera->ScreenToWorldPoint({250, 1000, 2}), {0, 2, 2});
    ExpectNear(camera->ScreenToWorldPoint({500, 500, 2}), {1, 0, 2});
    // Bottom-left origin: pixel (0, 0) is left and down.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 2}), {-1, -2, 2});

    // On a square screen the half height stays 2, and the half width becomes 2 * 1 = 2 instead of
    // 2 * 0.5 = 1.
    engine.SetScreenSize(1000, 1000);
    ExpectNear(camera->ScreenToWorldPoint({1000, 500, 2}), {2, 0, 2});
}

TEST(CameraTest, PointsBehindTheCameraReportANegativeDepth) {
    Engine engine;
    auto* camera = engine.CreateObject("camera").AddComponent<Camera>();
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
    // This point lies in the camera's own plane at depth 0, where a plain perspective divide would
    // give infinity.
    Vector3 inPlane = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(inPlane.x));
    EXPECT_TRUE(std::isfinite(inPlane.y));
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraElseTheFirstEnabled) {
    Engine engine;
    EXPECT_EQ(Camera::Main(engine), nullptr);

    auto* untagged = engine.CreateObject("ui camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), untagged);

    SceneObject& disabledObject = engine.CreateObject("disabled main");
    disabledObject.SetTag("MainCamera");
    auto* disabled = disabledObject.AddComponent<Camera>();
    disabled->SetEnabled(false);
    // The tag does not help a disabled camera; it is passed over.
    EXPECT_EQ(Camera::Main(engine), untagged);

    SceneObject& mainObject = engine.CreateObject("main");
    mainObject.SetTag("MainCamera");
    auto* main = mainObject.AddComponent<Camera>();
    // The tag wins over creation order, as the untagged camera came first.
    EXPECT_EQ(Camera::Main(engine), main);

    mainObject.SetActive(false);
    // An inactive object takes its camera out of the choice, although the component itself was not
    // disabled.
    EXPECT_EQ(Camera::Main(engine), untagged);
    untagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

}  // namespace
}  // namespace platform
