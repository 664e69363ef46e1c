// The bridge from scene objects to the draw list, checked on the list itself (no GL needed).

#include "platform/app/SceneRenderer.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/render/BodyPose.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

// Builds small scenes, has a SceneRenderer fill a RenderFrame from them and checks the camera,
// light, meshes, lines, billboards and UI elements that come out. The fixture supplies one engine
// and one bridge per test; the best-fit test makes its own, because it needs a font and another
// screen size. A frame is a snapshot, so a change to the scene shows only after another Fill.
// Filling needs no engine step; only the animator test steps, to move its state's time on.
constexpr float kEps = 1e-4f;

class SceneRendererTest : public ::testing::Test {
  protected:
    // Exactly half of a 1080 x 1920 canvas each way, so the UI tests can expect canvas units to be
    // halved. The aspect is 540 / 960 = 0.5625.
    SceneRendererTest() : engine({.seed = 1, .screenWidth = 540, .screenHeight = 960}) {}

    // Starts from a new frame on every call, so entries of an earlier fill cannot be counted
    // again. The draws hold plain pointers to meshes and textures, which must live as long as the
    // frame is read.
    RenderFrame Fill() {
        RenderFrame frame;
        bridge.Fill(engine, frame);
        return frame;
    }
    // The position is in world space even when a parent is given, so the parent's offset and scale
    // do not move the box away from it.
    MeshRenderer& AddBox(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        SceneObject& o = engine.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        return *o.AddComponent<MeshRenderer>(MeshKind::Box);
    }

    Engine engine;
    SceneRenderer bridge;
};

TEST_F(SceneRendererTest, MainCameraAndFirstDirectionalLightDescribeTheView) {
    SceneObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({1, 6, -8});
    cameraObject.GetTransform().SetEulerAngles({30, 10, 0});
    Camera* camera = cameraObject.AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    // Created before the sun, so taking simply the first light would pick the wrong one.
    engine.CreateObject("Point").AddComponent<Light>(LightType::Point);
    SceneObject& sun = engine.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    // Without an argument the light is directional, which is what makes it the one chosen.
    sun.AddComponent<Light>()->intensity = 0.8f;

    RenderFrame frame = Fill();
    const Transform& t = cameraObject.GetTransform();
    // Position and axes are compared with the transform's own results, so the test does not repeat
    // the rotation maths.
    EXPECT_NEAR(glm::distance(frame.camera.position, t.Position()), 0, kEps);
    EXPECT_NEAR(glm::distance(frame.camera.forward, t.Forward()), 0, kEps);
    EXPECT_NEAR(glm::distance(frame.camera.up, t.Up()), 0, kEps);
    EXPECT_FLOAT_EQ(frame.camera.fieldOfView, 50);
    EXPECT_NEAR(glm::distance(frame.camera.clearColour, glm::vec4(0.1f, 0.2f, 0.3f, 1)), 0, kEps);
    EXPECT_NEAR(glm::distance(frame.light.direction, sun.GetTransform().Forward()), 0, kEps);
    EXPECT_FLOAT_EQ(frame.light.intensity, 0.8f);

    // A portrait screen under a camera that keeps a square view's width draws the taller view.
    camera->keepWidthBelowAspect = 1.0f;
    // To keep the width of a square 50 degree view at an aspect of 0.5625, tan(v / 2) must be
    // tan(25) / 0.5625, which makes v about 79 degrees. If the aspect were 1 or more, this case
    // would not be tested at all.
    ASSERT_LT(camera->Aspect(), 1.0f);
    // Filled again because the earlier frame still holds the 50 degrees.
    EXPECT_FLOAT_EQ(Fill().camera.fieldOfView, camera->VerticalFieldOfView());
    EXPECT_GT(camera->VerticalFieldOfView(), 50.0f);
}

TEST_F(SceneRendererTest, OnlyEnabledRenderersOnActiveObjectsAreDrawnWithTheirWorldPose) {
    SceneObject& parent = engine.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Under a parent at x = 10 with scale 2, the world position 11, 1, 0 is the local position
    // 0.5, 0.5, 0. A bridge that used local values would be caught by the centre check below.
    AddBox("Child", {11, 1, 0}, &parent.GetTransform());
    AddBox("Disabled", {0, 0, 0}).SetEnabled(false);
    SceneObject& hiddenParent = engine.CreateObject("HiddenParent");
    // This renderer is itself enabled and its own object was not switched off; only the parent is
    // inactive, and that must be enough to hide it.
    AddBox("UnderInactive", {0, 0, 0}, &hiddenParent.GetTransform());
    hiddenParent.SetActive(false);

    RenderFrame frame = Fill();
    // Only "Child" is left: one box is disabled, one sits under an inactive parent, and the
    // parents have no renderer.
    ASSERT_EQ(frame.meshes.size(), 1u);
    const MeshDraw& draw = frame.meshes[0];
    EXPECT_EQ(draw.mesh, Mesh::Box().get());
    const glm::vec4 centre = draw.model * glm::vec4(0, 0, 0, 1);
    EXPECT_NEAR(glm::distance(glm::vec3(centre), glm::vec3(11, 1, 0)), 0, kEps);
    // The unit box ends at 0.5 along x, so with the parent's scale of 2 that point must lie 0.5 *
    // 2 = 1 from the centre.
    const glm::vec4 corner = draw.model * glm::vec4(0.5f, 0, 0, 1);
    EXPECT_NEAR(corner.x - centre.x, 1.0f, kEps) << "the parent's scale reaches the child";
}

TEST_F(SceneRendererTest, MaterialsGiveColourTextureTilingAndShading) {
    struct Case {
        // The last case is the one to watch: a Lit material in the transparent queue must be drawn
        // as Transparent, so the queue can overrule the shader.
        MaterialShader shader;
        int queue;
        ShaderKind expected;
    } cases[] = {
        {MaterialShader::Lit, render_queue::kOpaque, ShaderKind::Lit},
        {MaterialShader::Unlit, render_queue::kOpaque, ShaderKind::Unlit},
        {MaterialShader::Transparent, render_queue::kTransparent, ShaderKind::Transparent},
        {MaterialShader::Lit, render_queue::kTransparent, ShaderKind::Transparent},
    };
    auto texture = std::make_shared<const Bitmap>(4, 4);
    for (const Case& c : cases) {
        // Each case gets its own material, since a shared one would leave every box with the last
        // case's shader and queue. The texture is shared on purpose and compared by address.
        auto material = std::make_shared<Material>("m", Color{0.2f, 0.4f, 0.6f, 0.5f}, c.shader);
        material->renderQueue = c.queue;
        material->texture = texture;
        material->SetFloat("_Tiling", 7.5f);
        AddBox("Box", {0, 0, 0}).SetSharedMaterial(material);
    }
    RenderFrame frame = Fill();
    ASSERT_EQ(frame.meshes.size(), std::size(cases));
    // Matching draw i to case i relies on the meshes being listed in the order their objects were
    // created.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const MeshDraw& draw = frame.meshes[i];
        EXPECT_EQ(draw.shader, cases[i].expected) << "case " << i;
        EXPECT_EQ(draw.texture, texture.get());
        // The "_Tiling" value applies to v alone; u keeps its tiling of 1.
        EXPECT_FLOAT_EQ(draw.uvTiling.y, 7.5f);
        EXPECT_FLOAT_EQ(draw.uvTiling.x, 1.0f);
        EXPECT_NEAR(glm::distance(draw.colour, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f)), 0, kEps);
    }
    // Case 0 is opaque and case 2 transparent. The list itself is still in creation order, so it
    // is the sort key that carries the drawing order.
    EXPECT_LT(frame.meshes[0].sortKey, frame.meshes[2].sortKey) << "opaque queue draws first";
}

TEST_F(SceneRendererTest, LinesWithARampAreCutIntoSegmentsAndConstantOnesStayWhole) {
    auto* plain = engine.CreateObject("Plain").AddComponent<LineRenderer>();
    // Three points with a single colour and width can go out as one polyline.
    plain->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    plain->SetWidth(0.3f);
    auto* ramp = engine.CreateObject("Ramp").AddComponent<LineRenderer>();
    ramp->positions = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    // A drawn line has one colour, so a ramp over three points needs two pieces, one per segment.
    // With the plain line that makes the three entries expected below.
    ramp->startColor = colors::red;
    ramp->endColor = colors::blue;
    RenderFrame frame = Fill();
    ASSERT_EQ(frame.lines.size(), 3u);
    EXPECT_EQ(frame.lines[0].points.size(), 3u);
    EXPECT_FLOAT_EQ(frame.lines[0].width, 0.3f);
    // Entries 1 and 2 are the ramp's segments from start to end, so red must fall and blue must
    // rise between them.
    EXPECT_GT(frame.lines[1].colour.r, frame.lines[2].colour.r) << "red fades along the line";
    EXPECT_LT(frame.lines[1].colour.b, frame.lines[2].colour.b);
}

TEST_F(SceneRendererTest, LocalParticlesFollowTheirObject) {
    SceneObject& o = engine.CreateObject("Sparks");
    o.GetTransform().SetPosition({0, 0, 20});
    auto* system = o.AddComponent<ParticleSystem>();
    // Keeps the system from emitting by itself, so the three particles of Emit are all there are.
    system->playOnAwake = false;
    system->startSpeed = 0;
    // Local particles are stored relative to their object, so the bridge has to add the object's z
    // of 20 when it fills the billboards.
    system->simulationSpace = SimulationSpace::Local;
    o.AddComponent<ParticleSystemRenderer>();
    system->Emit(3);
    RenderFrame frame = Fill();
    ASSERT_EQ(frame.billboards.size(), 3u);
    for (const Billboard& b : frame.billboards) {
        EXPECT_NEAR(b.position.z, 20.0f, kEps);
        ASSERT_NE(b.texture, nullptr) << "particles without a texture get a soft dot";
    }
}

// The figure takes the pose of its animator state's motion, whatever the game named the state.
TEST_F(SceneRendererTest, TheCharacterTakesThePoseOfItsStatesMotion) {
    auto controller = std::make_shared<AnimatorController>("Figure");
    // The state's name differs from its motion's, so choosing the pose by name would not find Run.
    controller->AddState({.name = "Sprint", .motion = MotionKind::Run, .duration = 1.0f});
    SceneObject& runner = engine.CreateObject("Runner");
    runner.AddComponent<Animator>(controller);
    runner.AddComponent<SkinnedMeshRenderer>();
    // The state must have advanced before the fill: at phase 0 the test could not tell a running
    // clock from a stopped one.
    engine.Step(0.25);
    const float phase = runner.GetComponent<Animator>()->Phase();
    ASSERT_GT(phase, 0.0f);
    RenderFrame frame = Fill();
    // The expected pose uses the phase read back from the animator, so it does not depend on how a
    // step of 0.25 s turns into a phase.
    const std::vector<PosedPart> running = PoseBody(BodyPart::WholeBody, MotionKind::Run, phase);
    ASSERT_EQ(frame.meshes.size(), running.size());
    for (size_t i = 0; i < running.size(); ++i) {
        // The runner stands unrotated and unscaled at the origin, so each part's model matrix
        // equals its local one. The comparison is exact, without a tolerance.
        EXPECT_EQ(frame.meshes[i].model, running[i].local) << "part " << i;
    }
}

TEST_F(SceneRendererTest, TheCharacterIsDrawnFromPartsStandingOnItsObject) {
    SceneObject& runner = engine.CreateObject("Runner");
    runner.GetTransform().SetPosition({3, 0, 5});
    // With no Animator on the object the figure falls back to Idle at phase 0, which is the pose
    // whose parts are counted below.
    runner.AddComponent<SkinnedMeshRenderer>();
    RenderFrame frame = Fill();
    ASSERT_EQ(frame.meshes.size(),
              platform::PoseBody(platform::BodyPart::WholeBody, MotionKind::Idle, 0.0f).size())
        << "every posed part of the figure";
    ASSERT_GE(frame.meshes.size(), 6u) << "at least torso, head, two arms, two legs";
    // Start values beyond reach on both sides, so the first part replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (const MeshDraw& draw : frame.meshes) {
        // This is the centre of a part, not its extent. The checks therefore say that the centres
        // lie between 0 and 2 units high and within half a unit of the object in x and z.
        const glm::vec3 c = draw.model * glm::vec4(0, 0, 0, 1);
        EXPECT_NEAR(c.x, 3.0f, 0.5f);
        EXPECT_NEAR(c.z, 5.0f, 0.5f);
        lowest = std::min(lowest, c.y);
        highest = std::max(highest, c.y);
    }
    EXPECT_GT(lowest, 0.0f);
    EXPECT_LT(highest, 2.0f);
}

// The toolkit measures from the bottom left, y up, in canvas units; the draw list from the top
// left, y down, in pixels. A 1080 x 1920 canvas on a 540 x 960 screen is scaled by one half.
TEST_F(SceneRendererTest, CanvasesBecomeUiInPixelsFromTheTopLeftInPaintersOrder) {
    // The canvas with the higher order is created first, so the expected order can come only from
    // sorting, not from creation.
    SceneObject& top = ui::UiLayout::CreateCanvas(engine, "Top", 5);
    SceneObject& bottom = ui::UiLayout::CreateCanvas(engine, "Bottom", 0);
    // Anchored at the canvas's top left with its centre at 100, -50. Half of 200 x 100 is the same
    // 100 and 50, so the rect's own corner meets the screen's corner.
    SceneObject& corner = ui::UiLayout::CreateAt(top, "Corner", {0, 1}, {200, 100}, {100, -50});
    ui::UiLayout::AddImage(corner, colors::red).sliceBorder = 20;
    SceneObject& ring = ui::UiLayout::CreateAt(bottom, "Ring", {0.5f, 0.5f}, {300, 300});
    ui::Image& radial = ui::UiLayout::AddImage(ring, colors::green);
    radial.type = ui::ImageType::Filled;
    radial.fillMethod = ui::FillMethod::Radial360;
    radial.fillOrigin = ui::kRadialTop;
    radial.SetFillAmount(0.25f);
    SceneObject& emptyBar = ui::UiLayout::CreateAt(bottom, "Empty", {0.5f, 0.5f}, {300, 30});
    ui::Image& empty = ui::UiLayout::AddImage(emptyBar);
    empty.type = ui::ImageType::Filled;
    // A fill of zero must leave no element behind, which is why three are expected from four
    // widgets.
    empty.SetFillAmount(0.0f);
    // Centred 40 units above the bottom edge and 80 high, so it spans 0 to 80 units. Its top is 80
    // * 0.5 = 40 pixels above the bottom, at y = 960 - 40 = 920.
    SceneObject& label = ui::UiLayout::CreateAt(bottom, "Label", {0.5f, 0}, {400, 80}, {0, 40});
    ui::UiLayout::AddText(label, "Level 1", 48).alignment = ui::TextAnchor::UpperLeft;

    RenderFrame frame = Fill();
    ASSERT_EQ(frame.ui.size(), 3u) << "an empty fill draws nothing";
    // Bottom canvas first: the ring, then the label; the top canvas's corner last.
    ASSERT_EQ(frame.ui[0].kind, UiElement::Kind::Quad);
    const UiQuad& ringQuad = frame.ui[0].quad;
    // The ring's 300 units become 150 pixels around the screen centre 270, 480, so its top left
    // lies 75 pixels before that on each axis, at 195, 405.
    EXPECT_NEAR(ringQuad.position.x, 270 - 75, 0.01f);
    EXPECT_NEAR(ringQuad.position.y, 480 - 75, 0.01f);
    EXPECT_NEAR(ringQuad.size.x, 150, 0.01f);
    // The names without "ui::" are the draw list's own enums; the toolkit's Radial360 and its
    // origin constant have to be translated into them.
    EXPECT_EQ(ringQuad.fill, FillMethod::Radial);
    EXPECT_EQ(ringQuad.fillOrigin, FillOrigin::Top);
    EXPECT_FLOAT_EQ(ringQuad.fillAmount, 0.25f);

    ASSERT_EQ(frame.ui[1].kind, UiElement::Kind::Text);
    const UiText& text = frame.ui[1].text;
    EXPECT_EQ(text.text, "Level 1");
    EXPECT_NEAR(text.position.y, 960 - 40, 0.01f) << "a rect on the bottom edge";
    // Font sizes shrink with the canvas as well: 48 * 0.5 = 24.
    EXPECT_NEAR(text.fontSize, 24, 0.01f);
    // The toolkit's single UpperLeft anchor is split into a horizontal and a vertical alignment.
    EXPECT_EQ(text.align, TextAlign::Left);
    EXPECT_EQ(text.verticalAlign, TextVerticalAlign::Top);

    ASSERT_EQ(frame.ui[2].kind, UiElement::Kind::Quad);
    const UiQuad& cornerQuad = frame.ui[2].quad;
    EXPECT_NEAR(cornerQuad.position.x, 0, 0.01f);
    EXPECT_NEAR(cornerQuad.position.y, 0, 0.01f) << "the top-left corner of the screen";
    EXPECT_NEAR(cornerQuad.size.y, 50, 0.01f);
    EXPECT_NEAR(cornerQuad.colour.r, 1, kEps);
    // The border stays at 20 and the canvas scale travels beside it, so a bridge that already
    // multiplied the two would fail here.
    EXPECT_FLOAT_EQ(cornerQuad.slice, 20) << "sprite pixels kept at the corners";
    EXPECT_NEAR(cornerQuad.sliceScale, 0.5f, kEps) << "screen pixels per canvas unit";
}

// A straight fill is drawn as the filled part only, showing that part of the sprite, so no
// pixel of the empty part is shaded.
TEST_F(SceneRendererTest, StraightFillsBecomeTheFilledPartOfTheQuad) {
    struct Case {
        const char* name;
        ui::FillMethod method;
        int origin;
        glm::vec2 position, size, uvMin, uvMax;
    };
    // The 400 x 200 bar covers 200 x 100 pixels, from 170, 430 to 370, 530. A quarter of it is 50
    // wide or 25 high, so the right fill starts at 370 - 50 = 320 and the bottom fill at 530 - 25
    // = 505. Texture v runs down from the top, so the bottom quarter shows 0.75 to 1.
    const Case cases[] = {
        {"left",
         ui::FillMethod::Horizontal,
         ui::kFillOriginLeft,
         {170, 430},
         {50, 100},
         {0, 0},
         {0.25f, 1}},
        {"right",
         ui::FillMethod::Horizontal,
         ui::kFillOriginRight,
         {320, 430},
         {50, 100},
         {0.75f, 0},
         {1, 1}},
        {"bottom",
         ui::FillMethod::Vertical,
         ui::kFillOriginBottom,
         {170, 505},
         {200, 25},
         {0, 0.75f},
         {1, 1}},
        {"top",
         ui::FillMethod::Vertical,
         ui::kFillOriginTop,
         {170, 430},
         {200, 25},
         {0, 0},
         {1, 0.25f}},
    };
    SceneObject& canvas = ui::UiLayout::CreateCanvas(engine, "Canvas", 0);
    SceneObject& bar = ui::UiLayout::CreateAt(canvas, "Bar", {0.5f, 0.5f}, {400, 200});
    ui::Image& image = ui::UiLayout::AddImage(bar, colors::white);
    image.type = ui::ImageType::Filled;
    image.SetFillAmount(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image is changed from case to case and filled again, so the frame must follow the
        // current settings with nothing kept from the case before.
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        RenderFrame frame = Fill();
        ASSERT_EQ(frame.ui.size(), 1u);
        const UiQuad& quad = frame.ui[0].quad;
        // The rect and the texture coordinates are already cut to the filled part; a fill method
        // left on the quad would cut it a second time.
        EXPECT_EQ(quad.fill, FillMethod::None);
        EXPECT_NEAR(quad.position.x, c.position.x, 0.01f);
        EXPECT_NEAR(quad.position.y, c.position.y, 0.01f);
        EXPECT_NEAR(quad.size.x, c.size.x, 0.01f);
        EXPECT_NEAR(quad.size.y, c.size.y, 0.01f);
        EXPECT_NEAR(quad.uvMin.x, c.uvMin.x, kEps);
        EXPECT_NEAR(quad.uvMin.y, c.uvMin.y, kEps);
        EXPECT_NEAR(quad.uvMax.x, c.uvMax.x, kEps);
        EXPECT_NEAR(quad.uvMax.y, c.uvMax.y, kEps);
    }
}

TEST(SceneRendererBestFitTest, BestFitTextShrinksToItsRectWithinItsBounds) {
    // Real glyph widths are needed to measure text. The font is declared before the bridge, which
    // receives only a plain pointer, so it outlives it.
    std::unique_ptr<Font> bold = Font::Load(Font::BoldPath());
    if (!bold) {
        GTEST_SKIP() << "no font at " << Font::BoldPath();
    }
    // Same size as the canvas, so the scale is 1 and the font sizes below need no conversion.
    Engine engine({.seed = 1, .screenWidth = 1080, .screenHeight = 1920});
    SceneObject& canvas = ui::UiLayout::CreateCanvas(engine, "Hud");
    struct Case {
        const char* text;
        Vector2 box;
        // The long sentence must shrink to somewhere from 10 to 60, "Hi" fits at the maximum of
        // 80, and the last text does not fit even at 10 and so stays at the minimum.
        float expectedMin, expectedMax;
    } cases[] = {
        {"A long sentence that cannot fit at the largest size", {300, 120}, 10, 60},
        {"Hi", {600, 200}, 80, 80},
        {"Far too many words for a box this small, even at the least size", {60, 20}, 10, 10},
    };
    for (const Case& c : cases) {
        SceneObject& o = ui::UiLayout::CreateAt(canvas, "Fit", {0.5f, 0.5f}, c.box);
        ui::Text& text = ui::UiLayout::AddText(o, c.text);
        // Matches the bold font that is given to the bridge and used again for measuring below.
        text.bold = true;
        text.bestFit = true;
        text.minFontSize = 10;
        text.maxFontSize = 80;
    }
    SceneRenderer bridge(bold.get());
    RenderFrame frame;
    bridge.Fill(engine, frame);
    ASSERT_EQ(frame.ui.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const UiText& t = frame.ui[i].text;
        EXPECT_GE(t.fontSize, cases[i].expectedMin) << cases[i].text;
        EXPECT_LE(t.fontSize, cases[i].expectedMax) << cases[i].text;
        // Only the first case has a range and gets the fit check. The last one overflows its box
        // by design, so measuring it would fail.
        if (cases[i].expectedMin < cases[i].expectedMax) {
            // Lays the text out again at the chosen size, wrapped to the rect's width. The
            // resulting height may pass the rect's by half a pixel, to allow for rounding.
            TextLayoutOptions options;
            options.size = t.fontSize;
            options.width = t.size.x;
            options.wrap = true;
            EXPECT_LE(bold->Layout(t.text, options).size.y, t.size.y + 0.5f) << "it fits";
        }
    }
}

}  // namespace
}  // namespace platform
