// Draws known frames offscreen (no display needed) and checks the pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Font.h"
#include "platform/render/Mesh.h"
#include "platform/render/PngFile.h"
#include "platform/render/Sprites.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlTextureAtlas.h"
#include "support/KeepGlDriversLoaded.h"
#include "support/OffscreenGlSuite.h"

namespace platform::gl {
namespace {

// Many tests sample fixed pixels that suit this size, such as (150, 80) in a 160 pixel quad, so a
// change here means going through those positions again.
constexpr int kWidth = 180;
constexpr int kHeight = 320;

// The suite supplies the shared context_ and renderer_. Its sample count comes from the default
// GlContextOptions, so these frames are drawn with the multisampling a default context asks for.
// What the renderer has uploaded stays between tests, so a test that counts uploads needs meshes,
// bitmaps or fonts of its own.
class GlRendererTest
    : public test_support::OffscreenGlSuite<kWidth, kHeight,
                                            platform::gl::GlContextOptions{}.samples> {
  protected:
    static Bitmap Render(const RenderFrame& frame, const char* png = nullptr) {
        // Stats() read after this call describe this draw, so a test must look at them before it
        // renders again. The pixels are read back at once, with row 0 at the top. The file is
        // written only when a name is given, and no test reads it.
        renderer_->Draw(frame, kWidth, kHeight);
        Bitmap pixels = ReadPixels(kWidth, kHeight);
        if (png) {
            WritePng(pixels, std::string(JR_TEST_BINARY_DIR) + "/" + png);
        }
        return pixels;
    }

    // A frame with no fog, a camera in front of the origin and a dark clear colour.
    static RenderFrame PlainFrame(glm::vec4 clear = {0.0f, 0.0f, 0.0f, 1.0f}) {
        // Looking along +Z from z = -5, a larger z is further away and the origin is 5 units
        // ahead. A fogEnd of 0 turns the fog off, which lets tests compare colours without
        // allowing for distance.
        RenderFrame frame;
        frame.camera.position = {0, 0, -5};
        frame.camera.forward = {0, 0, 1};
        frame.camera.clearColour = clear;
        frame.camera.fogEnd = 0.0f;
        return frame;
    }
};

::testing::AssertionResult Near(Rgba8 actual, glm::vec3 expected, int tolerance = 40) {
    // Brings the 0 to 1 colour to the 0 to 255 range, cutting off the fraction: 0.9 becomes 229.
    // Each channel must then lie within the tolerance by itself, and alpha is not compared.
    const int e[3] = {static_cast<int>(expected.r * 255), static_cast<int>(expected.g * 255),
                      static_cast<int>(expected.b * 255)};
    const int a[3] = {actual.r, actual.g, actual.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - e[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << a[0] << "," << a[1] << "," << a[2] << ") is not near (" << e[0]
                   << "," << e[1] << "," << e[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The plain sum of the channels, from 0 for black to 765 for white; the thresholds in the tests
// are on that scale.
int Brightness(Rgba8 p) {
    return p.r + p.g + p.b;
}

TEST_F(GlRendererTest, DrawsABoxUiQuadAndTextWhereTheyBelong) {
    RenderFrame frame = PlainFrame({0.1f, 0.2f, 0.9f, 1.0f});
    frame.light.direction = {0, 0, 1};  // from behind the camera, straight at the box
    frame.ambient = glm::vec3(0.3f);
    MeshDraw box;
    // The frame keeps a raw pointer while the returned shared_ptr ends with this statement, so the
    // built-in meshes must be kept alive by the functions that hand them out. A mesh made in a
    // test has to outlive its Render call.
    box.mesh = Mesh::Box().get();
    box.model = glm::scale(glm::mat4(1.0f), glm::vec3(1.5f));
    box.colour = {1, 0, 0, 1};
    frame.meshes.push_back(box);
    TextLabel label;
    label.text = "88";
    label.position = {0, 1.8f, 0};
    label.size = 1.0f;
    label.colour = {1, 1, 0, 1};
    frame.labels.push_back(label);
    UiQuad corner;
    corner.position = {0, 0};
    corner.size = {40, 40};
    corner.colour = {0, 1, 0, 1};
    frame.AddUi(corner);
    UiText text;
    text.text = "HI";
    text.position = {0, kHeight - 60.0f};
    text.size = {kWidth, 60};
    text.fontSize = 56;
    text.colour = {1, 1, 1, 1};
    frame.AddUi(text);

    const Bitmap image = Render(frame, "render_known_frame.png");
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), {1, 0, 0}, 60)) << "box in the centre";
    EXPECT_TRUE(Near(image.At(kWidth - 3, 3), {0.1f, 0.2f, 0.9f}, 8)) << "clear colour in a corner";
    EXPECT_TRUE(Near(image.At(20, 20), {0, 1, 0}, 8)) << "UI quad top-left";

    int white = 0, yellow = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = image.At(x, y);
            // The blue clear colour, the red box and the green corner each fail one of these
            // channel limits, so only text is counted. White is looked for in the bottom 60 rows,
            // where the UI text is, and yellow in the upper half, where the label is.
            if (y > kHeight - 60 && p.r > 220 && p.g > 220 && p.b > 220)
                ++white;
            if (y < kHeight / 2 && p.r > 200 && p.g > 200 && p.b < 80)
                ++yellow;
        }
    }
    EXPECT_GT(white, 100) << "UI text along the bottom";
    EXPECT_GT(yellow, 50) << "label above the box";
    const RenderStats& stats = renderer_->Stats();
    EXPECT_EQ(stats.meshDraws, 1);
    // The quad and the text count as UI elements; the label belongs to the scene and does not.
    EXPECT_EQ(stats.uiElements, 2);
    // One mesh, one label batch, and the UI in one: the plain quad and the glyphs share a page.
    EXPECT_EQ(stats.drawCalls, 3);
}

// Text in ASCII brings only a font's first sheet to the GPU; a letter past ASCII brings the
// second and is drawn from it.
TEST_F(GlRendererTest, TheSecondGlyphSheetGoesUpOnlyForTextThatNeedsIt) {
    // A font loaded here has sheets the shared renderer has not seen. With a font used by an
    // earlier test, the uploads counted below could already have happened.
    const std::unique_ptr<Font> font = Font::Load(Font::RegularPath());
    ASSERT_NE(font, nullptr);
    auto frameWith = [&](const char* words) {
        RenderFrame frame = PlainFrame();
        UiText text;
        text.text = words;
        text.font = font.get();
        text.size = {kWidth, 80};
        text.fontSize = 56;
        text.colour = {1, 1, 1, 1};
        frame.AddUi(text);
        return frame;
    };
    Render(frameWith("Level 1"));
    EXPECT_EQ(renderer_->Stats().uploads, 1);
    // C3 A9 is one accented letter in UTF-8, so this text is two letters, both past ASCII. The
    // first sheet is already on the GPU, which leaves one upload.
    const Bitmap image = Render(frameWith("\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(renderer_->Stats().uploads, 1) << "the second sheet";
    int white = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            white += image.At(x, y).r > 200;
        }
    }
    EXPECT_GT(white, 100) << "the accented letters are drawn";
}

// The browser may draw the screen into a framebuffer of fewer pixels, scaled up on display: the
// frame keeps its layout, shrunk to the framebuffer.
TEST_F(GlRendererTest, AScreenDrawnIntoASmallerFramebufferKeepsItsLayout) {
    // Half of each side gives a 90 x 160 target for a 180 x 320 screen, so a UI position in screen
    // pixels halves on its way to the framebuffer.
    constexpr int kTargetWidth = kWidth / 2;
    constexpr int kTargetHeight = kHeight / 2;
    RenderFrame frame = PlainFrame({0.1f, 0.2f, 0.9f, 1.0f});
    frame.light.direction = {0, 0, 1};
    frame.ambient = glm::vec3(0.3f);
    MeshDraw box;
    box.mesh = Mesh::Box().get();
    box.model = glm::scale(glm::mat4(1.0f), glm::vec3(1.5f));
    box.colour = {1, 0, 0, 1};
    frame.meshes.push_back(box);
    UiQuad corner;  // the top-left 40 x 40 screen pixels: 20 x 20 of the framebuffer
    corner.size = {40, 40};
    corner.colour = {0, 1, 0, 1};
    frame.AddUi(corner);

    renderer_->Draw(frame, kWidth, kHeight, kTargetWidth, kTargetHeight);
    const Bitmap image = ReadPixels(kWidth, kHeight);
    // OpenGL puts the target in the bottom left corner of the framebuffer, while the bitmap counts
    // rows from the top. The target therefore starts at row 320 - 160 = 160, and the samples below
    // add this offset.
    const int bottom = kHeight - kTargetHeight;  // ReadPixels' rows run from the top
    EXPECT_TRUE(Near(image.At(kTargetWidth / 2, bottom + kTargetHeight / 2), {1, 0, 0}, 60))
        << "box in the framebuffer's centre";
    EXPECT_TRUE(Near(image.At(10, bottom + 10), {0, 1, 0}, 8)) << "UI quad in its corner";
    // Target pixel (30, 30) is screen pixel (60, 60), outside the 40 pixel quad. A quad that was
    // not shrunk would still cover it, as it would reach to 40 in the target.
    EXPECT_TRUE(Near(image.At(30, bottom + 30), {0.1f, 0.2f, 0.9f}, 8)) << "and no further";
    // Column 90 is the first one past the 90 wide target. A box laid out for the full screen width
    // would have its centre there; instead the clear colour shows.
    EXPECT_TRUE(Near(image.At(kWidth / 2, bottom + kTargetHeight / 2), {0.1f, 0.2f, 0.9f}, 8))
        << "the box is not where the screen's centre would be";
}

// The scene is not shaded behind an opaque UI rectangle; what shows is the same pixel for
// pixel. Only a rectangle that covers everything behind it, and is large enough, hides.
TEST_F(GlRendererTest, OpaqueUiRectanglesHideTheSceneBehindThemAndNothingElse) {
    RenderFrame scene = PlainFrame({0.1f, 0.2f, 0.9f, 1.0f});
    scene.light.direction = {0.3f, -0.5f, 1};
    scene.ambient = glm::vec3(0.3f);
    MeshDraw box;
    box.mesh = Mesh::Box().get();
    box.model = glm::scale(glm::mat4(1.0f), glm::vec3(3.0f));
    box.colour = {1, 0, 0, 1};
    scene.meshes.push_back(box);
    scene.camera.skyTopColour = {1, 1, 0, 1};
    // The same scene with no UI at all. Pixels outside the rectangle are held against this picture
    // at the end.
    const Bitmap alone = Render(scene);
    const Bitmap sprite(4, 4, {255, 255, 255, 255});

    UiQuad cover;
    cover.position = {10, 20};
    cover.size = {70, 120};
    cover.colour = {0, 1, 0, 1};
    // The variants start from the same rectangle and change one property, so a wrong count points
    // to that property. The field hidden is the number of rectangles the renderer should report as
    // hiding the scene.
    struct Case {
        const char* name;
        UiQuad quad;
        int hidden;
    };
    std::vector<Case> cases = {{"opaque", cover, 1}};
    cases.push_back({"translucent", cover, 0});
    cases.back().quad.colour.a = 0.5f;
    cases.push_back({"rotated", cover, 0});
    cases.back().quad.rotation = 0.3f;
    cases.push_back({"with a sprite", cover, 0});
    // The sprite's pixels are fully opaque, yet the quad must not count as hiding: having a sprite
    // is enough to rule it out.
    cases.back().quad.sprite = &sprite;
    cases.push_back({"partly filled", cover, 0});
    cases.back().quad.fill = FillMethod::Radial;
    cases.back().quad.fillAmount = 0.5f;
    cases.push_back({"small", cover, 0});
    cases.back().quad.size = {12, 12};
    for (const Case& c : cases) {
        RenderFrame frame = scene;
        frame.AddUi(c.quad);
        const Bitmap image = Render(frame);
        EXPECT_EQ(renderer_->Stats().hiddenUnderUi, c.hidden) << c.name;
    }

    RenderFrame frame = scene;
    frame.AddUi(cover);
    const Bitmap image = Render(frame);
    int changed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The rectangle covers columns 10 to 79 and rows 20 to 139, from its position (10, 20)
            // and size 70 x 120. The upper limits are exclusive; one pixel too many in the hidden
            // area would show up as a changed pixel.
            const bool under = x >= 10 && x < 80 && y >= 20 && y < 140;
            const Rgba8 want = under ? Rgba8{0, 255, 0, 255} : alone.At(x, y);
            const Rgba8 got = image.At(x, y);
            // Colours are compared without a tolerance, because skipping hidden work must not
            // alter what remains visible. Alpha is left out.
            changed += got.r != want.r || got.g != want.g || got.b != want.b;
        }
    }
    EXPECT_EQ(changed, 0) << "pixels that differ from the scene with the rectangle drawn over it";
}

TEST_F(GlRendererTest, BackFacesAreCulledAndFrontFacesDrawn) {
    struct Case {
        const char* name;
        // A pointer to the function that makes the mesh, so the table can name a shape and the
        // loop fetches it when needed.
        std::shared_ptr<const Mesh> (*mesh)();
        glm::vec3 cameraPosition;
        glm::vec3 forward;
        bool visible;
    };
    const Case cases[] = {
        {"plane from above", &Mesh::Plane, {0, 5, 0}, {0, -1, 0}, true},
        {"plane from below", &Mesh::Plane, {0, -5, 0}, {0, 1, 0}, false},
        {"quad from -Z", &Mesh::Quad, {0, 0, -3}, {0, 0, 1}, true},
        {"quad from +Z", &Mesh::Quad, {0, 0, 3}, {0, 0, -1}, false},
        {"box from +X", &Mesh::Box, {4, 0, 0}, {-1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        RenderFrame frame = PlainFrame();
        frame.camera.position = c.cameraPosition;
        frame.camera.forward = c.forward;
        MeshDraw draw;
        draw.mesh = c.mesh().get();
        draw.shader = ShaderKind::Unlit;
        draw.colour = {0, 1, 0, 1};
        frame.meshes.push_back(draw);
        const Rgba8 centre = Render(frame).At(kWidth / 2, kHeight / 2);
        // Near's result is turned into a bool here. For a culled face the centre must not be
        // green, which the black clear colour meets; a face drawn from behind would fail.
        EXPECT_EQ(Near(centre, {0, 1, 0}, 10), c.visible) << c.name;
    }
}

TEST_F(GlRendererTest, ScreenRightIsWorldPlusXLookingAlongPlusZ) {
    RenderFrame frame = PlainFrame();
    MeshDraw draw;
    draw.mesh = Mesh::Box().get();
    draw.shader = ShaderKind::Unlit;
    draw.colour = {1, 0, 0, 1};
    // The scale applies first and the move second, so the centre stays at x = 1. In the other
    // order the move would be halved as well.
    draw.model = glm::translate(glm::mat4(1.0f), {1.0f, 0, 0}) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    frame.meshes.push_back(draw);
    const Bitmap image = Render(frame);
    // Column 135 lies in the right half and column 45 is its mirror image. Checking both tells a
    // mirrored view from a box that is merely too wide.
    EXPECT_TRUE(Near(image.At(kWidth * 3 / 4, kHeight / 2), {1, 0, 0}, 10));
    EXPECT_TRUE(Near(image.At(kWidth / 4, kHeight / 2), {0, 0, 0}, 10));
}

TEST_F(GlRendererTest, TransparentDrawsBlendBackToFrontWhateverTheListOrder) {
    RenderFrame frame = PlainFrame();
    MeshDraw quad;
    quad.mesh = Mesh::Quad().get();
    quad.shader = ShaderKind::Transparent;
    quad.model = glm::scale(glm::mat4(1.0f), glm::vec3(3.0f));
    quad.colour = {1, 0, 0, 0.8f};  // near, listed first
    frame.meshes.push_back(quad);
    // Moved from 5 to 7 units away but twice as large, the far quad still reaches past the near
    // one on screen, so both cover the centre pixel.
    quad.model =
        glm::translate(glm::mat4(1.0f), {0, 0, 2}) * glm::scale(glm::mat4(1.0f), glm::vec3(6.0f));
    quad.colour = {0, 1, 0, 0.8f};  // far
    frame.meshes.push_back(quad);
    frame.light.direction = {0, 0, 1};
    frame.ambient = glm::vec3(0.0f);
    frame.light.intensity = 1.0f;
    const Rgba8 p = Render(frame).At(kWidth / 2, kHeight / 2);
    // With plain alpha blending and full light, red drawn last gives about 0.8 red and 0.8 x 0.2 =
    // 0.16 green. Drawn in list order, green would come last and the two values would change
    // places.
    EXPECT_GT(p.r, 2 * p.g) << "red in front of green: " << int(p.r) << "," << int(p.g);
    EXPECT_GT(p.g, 10) << "green shows through";
}

TEST_F(GlRendererTest, DrawsOfOneMeshAndTextureShareACallAndUnseenOnesAreSkipped) {
    RenderFrame frame = PlainFrame();
    frame.camera.position = {0, 0, -20};
    // Six columns and ten rows: i = 0 lands at (-2.5, -4.5) and i = 59 at (2.5, 4.5), as i / 6 is
    // an integer division. Boxes and spheres alternate, so neighbours in the list never share a
    // mesh and the renderer has to gather them itself.
    for (int i = 0; i < 60; ++i) {
        MeshDraw draw;
        draw.mesh = (i % 2 == 0 ? Mesh::Box() : Mesh::Sphere()).get();
        draw.model = glm::translate(glm::mat4(1.0f), {(i % 6) - 2.5f, (i / 6) - 4.5f, 0.0f}) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(0.8f));
        // Neighbouring draws differ in colour, yet must still share a call, so colour has to
        // travel with the single draw and not split a batch.
        draw.colour = {0.2f + (i % 5) * 0.2f, 0.5f, 1.0f - (i % 3) * 0.3f, 1};
        frame.meshes.push_back(draw);
    }
    // From the camera at z = -20 these lie 10 units behind it, 200 to the side and 2020 ahead.
    for (const glm::vec3 away :
         {glm::vec3(0, 0, -30), glm::vec3(200, 0, 0), glm::vec3(0, 0, 2000)}) {
        MeshDraw hidden;
        hidden.mesh = Mesh::Box().get();
        hidden.model = glm::translate(glm::mat4(1.0f), away);
        frame.meshes.push_back(hidden);
    }
    const Bitmap image = Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 2) << "one call for the boxes, one for the spheres";
    // The three extra boxes could join the box call without raising drawCalls, so it is this
    // count, 60 and not 63, that shows they were skipped.
    EXPECT_EQ(renderer_->Stats().meshDraws, 60) << "behind, beside and beyond the view: skipped";
    int lit = 0;
    for (const Rgba8& p : image.Pixels()) {
        lit += Brightness(p) > 100;
    }
    EXPECT_GT(lit, kWidth * kHeight / 10) << "the field is drawn";
}

TEST_F(GlRendererTest, TransparentDrawsApartOnScreenShareCallsButOverlappingOnesKeepTheirOrder) {
    const Bitmap ring = Sprites::Circle(32);
    RenderFrame frame = PlainFrame();
    frame.light.direction = {0, 0, 1};
    // Quads and spheres alternating in depth, each in a column of its own.
    for (int i = 0; i < 8; ++i) {
        MeshDraw draw;
        draw.shader = ShaderKind::Transparent;
        draw.mesh = (i % 2 == 0 ? Mesh::Quad() : Mesh::Sphere()).get();
        draw.texture = i % 2 == 0 ? &ring : nullptr;
        // The centres run from x = -2.1 to 2.1 in steps of 0.6 and the shapes are scaled by 0.5,
        // which keeps them apart on screen. Each is 0.1 deeper than the one before, so strict
        // depth order would switch mesh at each step and need 8 calls.
        draw.model = glm::translate(glm::mat4(1.0f), {i * 0.6f - 2.1f, 0.0f, i * 0.1f}) *
                     glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
        draw.colour = {1, 1, 1, 0.8f};
        frame.meshes.push_back(draw);
    }
    Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 2);

    // Stacked on one spot: every change of mesh is a call of its own, back to front.
    for (MeshDraw& draw : frame.meshes) {
        // Column 3 holds the position. Only x is reset, so the depths stay different and the back
        // to front order stays defined. Now the shapes cover each other, and merging calls would
        // change the picture.
        draw.model[3].x = 0.0f;
    }
    Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 8);
}

TEST_F(GlRendererTest, UiSpritesAndGlyphsShareOneCallUnlessASpriteIsTooLargeForTheAtlas) {
    std::vector<Bitmap> sprites;
    for (int i = 0; i < 20; ++i) {
        // The widths run from 16 to 35 and the red values from 0 to 228, so a lookup that lands on
        // a neighbouring sprite shows a different red. The list is filled before the quads take
        // pointers into it; adding a sprite later could move the others.
        sprites.push_back(Bitmap(16 + i, 16, {static_cast<uint8_t>(i * 12), 200, 40, 255}));
    }
    // One pixel over the longest edge the atlas takes, so this sprite needs its own texture.
    const Bitmap large(GlTextureAtlas::kMaxEdge + 1, 8, {0, 0, 255, 255});
    RenderFrame frame = PlainFrame();
    for (int i = 0; i < 20; ++i) {
        UiQuad quad;
        quad.position = {static_cast<float>(i % 5) * 30.0f, static_cast<float>(i / 5) * 30.0f};
        quad.size = {24, 24};
        quad.sprite = &sprites[static_cast<size_t>(i)];
        frame.AddUi(quad);
        UiText text;
        text.text = std::to_string(i);
        text.position = quad.position;
        text.size = quad.size;
        text.fontSize = 12;
        frame.AddUi(text);
    }
    Bitmap image = Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 1);
    // Sprite 19 is in column 4 and row 3, so its quad starts at (120, 90) and the sample is two
    // pixels inside. Its red is 19 x 12 = 228.
    EXPECT_TRUE(
        Near(image.At(4 * 30 + 2, 3 * 30 + 2), {19 * 12 / 255.0f, 200 / 255.0f, 40 / 255.0f}, 6))
        << "the last sprite shows its own pixels, not a neighbour's";

    // The assignment puts the new bitmap at the old one's address, and sprite 19 was already 16 +
    // 19 = 35 pixels wide. Neither address nor size can tell the renderer that the pixels are new.
    sprites[19] = Bitmap(35, 16, {255, 0, 255, 255});  // a new bitmap: new pixels and size
    UiQuad wide;
    wide.position = {0, 200};
    wide.size = {100, 20};
    wide.sprite = &large;
    frame.AddUi(wide);
    // Quads and texts were added in turn, so the quad of sprite i is UI element 2 * i, here 38.
    frame.ui[38].quad.sprite = &sprites[19];
    image = Render(frame);
    EXPECT_EQ(renderer_->Stats().drawCalls, 2) << "the large sprite is drawn from its own texture";
    EXPECT_TRUE(Near(image.At(4 * 30 + 2, 3 * 30 + 2), {1, 0, 1}, 6));
    EXPECT_TRUE(Near(image.At(50, 210), {0, 0, 1}, 6));
}

// Large sprites that do not fit the page's rows make it grow while quads drawn from it earlier
// in the frame are still queued: those follow the page into the same call and keep their
// pixels, this frame and the next. A renderer of its own starts from an empty page.
TEST_F(GlRendererTest, SpritesQueuedBeforeTheAtlasPageGrowsKeepTheirPixelsAndCall) {
    const std::unique_ptr<GlRenderer> fresh = GlRenderer::Create();
    ASSERT_NE(fresh, nullptr);
    const Bitmap small(8, 8, {255, 0, 0, 255});
    const Bitmap tall(GlTextureAtlas::kMaxEdge - 24, GlTextureAtlas::kMaxEdge - 24,
                      {0, 255, 0, 255});
    const Bitmap taller(GlTextureAtlas::kMaxEdge, GlTextureAtlas::kMaxEdge, {0, 0, 255, 255});
    RenderFrame frame = PlainFrame();
    // The order matters: the small sprite gets its place first, and the two large ones then force
    // the page to grow while its quad is still waiting.
    const Bitmap* sprites[] = {&small, &tall, &taller};
    for (int i = 0; i < 3; ++i) {
        UiQuad quad;
        quad.position = {static_cast<float>(i) * 40.0f, 0};
        quad.size = {20, 20};
        quad.sprite = sprites[i];
        frame.AddUi(quad);
    }
    // The first pass grows the page in the middle of the frame; the second draws from the page as
    // it was left. Places recorded wrongly during the growth would show in either one.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        fresh->Draw(frame, kWidth, kHeight);
        EXPECT_EQ(fresh->Stats().drawCalls, 1);
        const Bitmap image = ReadPixels(kWidth, kHeight);
        // The quads start at x = 0, 40 and 80 and are 20 wide, so the samples at 10, 50 and 90 hit
        // their centres.
        EXPECT_TRUE(Near(image.At(10, 10), {1, 0, 0}, 6));
        EXPECT_TRUE(Near(image.At(50, 10), {0, 1, 0}, 6));
        EXPECT_TRUE(Near(image.At(90, 10), {0, 0, 1}, 6));
    }
}

TEST_F(GlRendererTest, FogMeltsDistantGeometryIntoTheFogColour) {
    RenderFrame frame = PlainFrame();
    frame.camera.fogColour = {1, 1, 1, 1};
    frame.camera.fogStart = 10;
    frame.camera.fogEnd = 50;
    MeshDraw draw;
    draw.mesh = Mesh::Box().get();
    draw.shader = ShaderKind::Unlit;
    draw.colour = {0, 0, 1, 1};
    // The centre is 105 units from the camera, well beyond the fogEnd of 50. The scale of 40 keeps
    // the box large enough on screen to cover the middle pixel.
    draw.model = glm::translate(glm::mat4(1.0f), {0, 0, 100}) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(40.0f));
    frame.meshes.push_back(draw);
    EXPECT_TRUE(Near(Render(frame).At(kWidth / 2, kHeight / 2), {1, 1, 1}, 6));
    // Back at the origin the box is 5 units away, nearer than the fogStart of 10, and must keep
    // its own blue. The shader is unlit, so fog is the only thing that could change it.
    frame.meshes[0].model = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f));
    EXPECT_TRUE(Near(Render(frame).At(kWidth / 2, kHeight / 2), {0, 0, 1}, 6));
}

TEST_F(GlRendererTest, TheSkyRunsFromItsTopColourToTheFogAtTheHorizon) {
    RenderFrame frame = PlainFrame({0, 0, 0, 1});
    frame.camera.skyTopColour = {0, 0, 1, 1};
    frame.camera.fogColour = {1, 1, 1, 1};
    // Level with the ground the horizon crosses the middle of the view.
    const Bitmap pixels = Render(frame);
    EXPECT_TRUE(Near(pixels.At(kWidth / 2, 0), {0, 0, 1}, 20));
    // Two rows above the middle is just over the horizon, where the sky must have reached the fog
    // colour. The tolerance leaves room for the last bit of the gradient.
    EXPECT_TRUE(Near(pixels.At(kWidth / 2, kHeight / 2 - 2), {1, 1, 1}, 20));
    // The sky stops at the horizon; with no ground drawn, the rows below it keep the black clear
    // colour.
    EXPECT_TRUE(Near(pixels.At(kWidth / 2, kHeight - 1), {0, 0, 0}, 6)) << "below: clear colour";
}

TEST_F(GlRendererTest, FarLabelsFadeOutBeforeTheFogTakesThem) {
    RenderFrame frame = PlainFrame();
    frame.camera.fogColour = {0, 0, 0, 1};
    frame.camera.fogStart = 10;
    frame.camera.fogEnd = 110;
    TextLabel label;
    label.text = "8";
    label.size = 4.0f;
    label.colour = {1, 1, 1, 1};
    label.position = {0, 0, 0};
    frame.labels.push_back(label);
    // Gives the brightest pixel of the picture, so a test need not know where the label lands.
    // With black fog and a black background, only the label can raise it.
    auto brightest = [](const Bitmap& b) {
        int top = 0;
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                top = std::max(top, Brightness(b.At(x, y)));
            }
        }
        return top;
    };
    EXPECT_GT(brightest(Render(frame)), 600) << "a near label is drawn in full";
    // At 65 units the label is little more than halfway through the fog, which runs from 10 to
    // 110, so fog alone need not hide it. The tenfold size keeps it large on screen, 40 / 65
    // against 4 / 5 before, so it cannot vanish by being too small.
    frame.labels[0].position = {0, 0, 60};
    frame.labels[0].size = 40.0f;
    EXPECT_LT(brightest(Render(frame)), 30) << "one far beyond the fade is not drawn";
}

TEST_F(GlRendererTest, LitSideIsBrighterThanTheShadedSide) {
    RenderFrame frame = PlainFrame();
    frame.light.direction = {1, 0, 0};  // travelling to +X: lights the left side (-X) of the sphere
    frame.ambient = glm::vec3(0.2f);
    MeshDraw draw;
    draw.mesh = Mesh::Sphere().get();
    draw.model = glm::scale(glm::mat4(1.0f), glm::vec3(3.0f));
    draw.colour = {1, 1, 1, 1};
    frame.meshes.push_back(draw);
    const Bitmap image = Render(frame, "render_lit_sphere.png");
    // The two samples mirror each other about the sphere's centre, so the direction of the light
    // is what sets them apart.
    const Rgba8 left = image.At(kWidth / 2 - 30, kHeight / 2);
    const Rgba8 right = image.At(kWidth / 2 + 30, kHeight / 2);
    EXPECT_GT(Brightness(left), Brightness(right) + 150);
}

// Flat faces are lit once per vertex; a triangle whose corners bend their normals apart must
// still be lit across its face.
TEST_F(GlRendererTest, ATriangleWithBentNormalsIsLitAcrossItsFace) {
    RenderFrame frame = PlainFrame();
    frame.light.direction = {1, 0, 0};  // lights normals that lean to -X
    frame.ambient = glm::vec3(0.2f);
    Mesh triangle;
    triangle.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    // The left corner's normal leans to -X and catches the light, the top one faces the camera and
    // the right one leans away. If one corner's light were used for the whole face, both samples
    // would come out equal.
    triangle.normals = {
        glm::normalize(glm::vec3(-1, 0, -1)), {0, 0, -1}, glm::normalize(glm::vec3(1, 0, -1))};
    triangle.uvs = {{0, 0}, {0.5f, 1}, {1, 0}};
    triangle.indices = {0, 1, 2};
    triangle.Finish();
    MeshDraw draw;
    draw.mesh = &triangle;
    draw.model = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    frame.meshes.push_back(draw);
    const Bitmap image = Render(frame);
    // Twenty rows below the middle the triangle is wide enough for samples 25 pixels to each side.
    const Rgba8 left = image.At(kWidth / 2 - 25, kHeight / 2 + 20);
    const Rgba8 right = image.At(kWidth / 2 + 25, kHeight / 2 + 20);
    EXPECT_GT(Brightness(left), Brightness(right) + 60);
}

// A round shape is drawn with fewer triangles the smaller it is on screen.
TEST_F(GlRendererTest, RoundShapesSmallOnScreenDrawTheirCoarserMeshes) {
    // Pairs a size with the mesh expected for it. The draw is otherwise the same each time, so the
    // scale alone decides between the full, coarse and tiny sphere.
    struct Case {
        float scale;  // of a sphere 5 units ahead, on a screen kHeight pixels tall
        const Mesh* drawn;
    };
    const Case cases[] = {{4.0f, Mesh::Sphere().get()},
                          {1.0f, Mesh::CoarseSphere().get()},
                          {0.2f, Mesh::TinySphere().get()}};
    for (const Case& c : cases) {
        RenderFrame frame = PlainFrame();
        MeshDraw draw;
        draw.mesh = Mesh::Sphere().get();
        draw.smallMesh = Mesh::CoarseSphere().get();
        draw.tinyMesh = Mesh::TinySphere().get();
        draw.model = glm::scale(glm::mat4(1.0f), glm::vec3(c.scale));
        frame.meshes.push_back(draw);
        Render(frame);
        // The triangle count stands in for the mesh, as the renderer does not report which one it
        // chose.
        EXPECT_EQ(renderer_->Stats().triangles, static_cast<int>(c.drawn->TriangleCount()))
            << "scale " << c.scale;
    }
    // If these two counts were equal, the checks above could not tell the tiny mesh from the
    // coarse one.
    EXPECT_LT(Mesh::TinySphere()->TriangleCount(), Mesh::CoarseSphere()->TriangleCount());
}

TEST_F(GlRendererTest, RoundShapesAndBoxFacesAreInkedAlongTheirOutlines) {
    RenderFrame frame = PlainFrame({1, 1, 1, 1});
    frame.light.direction = {0, 0, 1};
    frame.ambient = glm::vec3(0.4f);
    MeshDraw sphere;
    sphere.mesh = Mesh::Sphere().get();
    sphere.model = glm::translate(glm::mat4(1.0f), {0, 1.2f, 0}) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    sphere.colour = {1, 0.8f, 0.2f, 1};
    MeshDraw box;
    box.mesh = Mesh::Box().get();
    box.model = glm::translate(glm::mat4(1.0f), {0, -1.2f, 0}) *
                glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    box.colour = {1, 0.8f, 0.2f, 1};
    frame.meshes = {sphere, box};
    const Bitmap image = Render(frame, "render_outlines.png");

    // Walks from a shape's centre to the left until the white background; the darkest pixel on
    // the way lies in the ink, the centre is the shape's own tone.
    auto darkestTowardsTheLeft = [&](int y) {
        int darkest = 3 * 255;
        for (int x = kWidth / 2; x > 0; --x) {
            const Rgba8 p = image.At(x, y);
            // Above 735 of 765 counts as background and ends the walk. If the start pixel is
            // already white, the result stays at 765 and the check below fails, so a missing shape
            // is not taken for an inked one.
            if (Brightness(p) > 3 * 245) {
                break;
            }
            darkest = std::min(darkest, Brightness(p));
        }
        return darkest;
    };
    // The shapes sit 1.2 above and below the middle of the view, and the rows 122 and 198 cut
    // through them.
    const struct {
        const char* shape;
        int y;
    } cases[] = {{"sphere", kHeight / 2 - 38}, {"box", kHeight / 2 + 38}};
    for (const auto& c : cases) {
        const int centre = Brightness(image.At(kWidth / 2, c.y));
        // The walk includes the centre pixel itself, so an evenly coloured shape gives the
        // centre's own brightness. Only a line less than half as bright passes.
        EXPECT_LT(darkestTowardsTheLeft(c.y), centre / 2) << c.shape << ": no ink at its edge";
    }
}

TEST_F(GlRendererTest, UiFillMethodsRevealThePartUpToTheAmount) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        float amount;
        // Points that must show the white quad, and in the next list points that must stay black.
        // Filled by a quarter from the right, for example, the quad shows from x = 120 on: 150 is
        // shown while 100 and 40 are hidden. The radial points lie on the diagonals, far from the
        // edges of the quarters, and the fill runs clockwise.
        std::vector<glm::ivec2> shown;
        std::vector<glm::ivec2> hidden;
    };
    // The quad covers (0,0)..(160,160); its centre is (80,80).
    const Case cases[] = {
        {"horizontal from left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         0.5f,
         {{40, 80}},
         {{120, 80}}},
        {"horizontal from right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.25f,
         {{150, 80}},
         {{100, 80}, {40, 80}}},
        {"vertical from bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         0.5f,
         {{80, 120}},
         {{80, 40}}},
        {"radial quarter from top",
         FillMethod::Radial,
         FillOrigin::Top,
         0.25f,
         {{120, 40}},
         {{40, 40}, {40, 120}, {120, 120}}},
        {"radial three quarters",
         FillMethod::Radial,
         FillOrigin::Top,
         0.75f,
         {{120, 40}, {120, 120}, {40, 120}},
         {{40, 40}}},
        {"radial empty", FillMethod::Radial, FillOrigin::Top, 0.0f, {}, {{120, 40}, {40, 120}}},
    };
    for (const Case& c : cases) {
        // The quad keeps its default place and colour, the top left corner and white, so the
        // samples can be read as positions within it.
        RenderFrame frame = PlainFrame();
        UiQuad quad;
        quad.size = {160, 160};
        quad.fill = c.method;
        quad.fillOrigin = c.origin;
        quad.fillAmount = c.amount;
        frame.AddUi(quad);
        const Bitmap image = Render(frame);
        for (glm::ivec2 p : c.shown) {
            EXPECT_TRUE(Near(image.At(p.x, p.y), {1, 1, 1}, 8))
                << c.name << " at " << p.x << "," << p.y;
        }
        for (glm::ivec2 p : c.hidden) {
            EXPECT_TRUE(Near(image.At(p.x, p.y), {0, 0, 0}, 8))
                << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(GlRendererTest, SpritesBlendWithTheirAlphaAndNineSliceKeepsCorners) {
    const Bitmap panel = Sprites::RoundedPanel(64, 64, 24);
    RenderFrame frame = PlainFrame();
    UiQuad quad;
    quad.sprite = &panel;
    quad.position = {10, 10};
    quad.size = {160, 100};
    // Slices of 28 pixels on both sides leave 64 - 56 = 8 sprite pixels in the middle to be
    // stretched. The corners keep their shape, where plain scaling would widen them by 160 / 64 =
    // 2.5.
    quad.slice = 28;
    quad.colour = {1, 0.5f, 0, 1};
    frame.AddUi(quad);
    const Bitmap image = Render(frame);
    EXPECT_TRUE(Near(image.At(90, 60), {1, 0.5f, 0}, 8)) << "inside the panel";
    // One pixel in from the quad's corner, outside the rounding. The sprite's alpha must let the
    // black background through there.
    EXPECT_TRUE(Near(image.At(11, 11), {0, 0, 0}, 8)) << "the rounded corner is transparent";
    EXPECT_TRUE(Near(image.At(30, 60), {1, 0.5f, 0}, 8)) << "the left edge is not squashed";
}

TEST_F(GlRendererTest, TexturesAndMeshesUploadOnceAndAgainWhenChanged) {
    Bitmap tile = Sprites::TrackTile(32, Sprites::TilePattern::Checker, {1, 1, 1, 1},
                                     {0.2f, 0.2f, 0.2f, 1}, 2);
    Mesh triangle;
    // Built here and not taken from the shared shapes, so the renderer cannot have uploaded it
    // before.
    triangle.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    triangle.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    triangle.uvs = {{0, 0}, {0.5f, 1}, {1, 0}};
    triangle.indices = {0, 1, 2, 0, 1, 7};  // the second triangle points past the vertices
    triangle.Finish();
    RenderFrame frame = PlainFrame();
    MeshDraw draw;
    draw.mesh = &triangle;
    draw.texture = &tile;
    draw.uvTiling = {4, 4};
    draw.shader = ShaderKind::Unlit;
    frame.meshes.push_back(draw);
    Render(frame);
    // One upload for the mesh and one for its texture. The next frame changes neither and must
    // upload nothing.
    EXPECT_EQ(renderer_->Stats().uploads, 2);
    EXPECT_EQ(renderer_->Stats().triangles, 1) << "the bad triangle is dropped";
    Render(frame);
    EXPECT_EQ(renderer_->Stats().uploads, 0);
    // MarkChanged announces the change even though no pixel was touched: the renderer goes by the
    // mark and does not compare pixels.
    tile.MarkChanged();
    Render(frame);
    EXPECT_EQ(renderer_->Stats().uploads, 1);
    triangle.indices.resize(3);
    // After an edit of its arrays a mesh needs Finish again. Cutting the list to three indices
    // removes the triangle that was dropped before, so the count stays at 1 while the mesh is
    // uploaded anew.
    triangle.Finish();
    Render(frame);
    EXPECT_EQ(renderer_->Stats().uploads, 1) << "an edited mesh goes up again";
    EXPECT_EQ(renderer_->Stats().triangles, 1);
}

// Once the GPU has a sprite that can draw itself again, the sprite lets go of its pixels and
// draws the same ones when read; an edited sprite keeps its edit.
TEST_F(GlRendererTest, UploadedDeferredSpritesLetGoOfTheirPixelsButKeepEdits) {
    // Draws the same panel on each call, which is what allows a sprite to give up its pixels and
    // make them again later.
    const auto panel = [] { return Sprites::RoundedPanel(64, 64, 24); };
    const Bitmap drawn = Bitmap::Deferred(64, 64, panel);
    Bitmap edited = Bitmap::Deferred(64, 64, panel);
    // The function cannot bring this pixel back, so letting go of the edited sprite's pixels would
    // lose it.
    edited.MutablePixels()[0] = {1, 2, 3, 4};
    edited.MarkChanged();
    const Bitmap tile = Bitmap::Deferred(64, 64, panel);
    RenderFrame frame = PlainFrame();
    for (const Bitmap* sprite : {&drawn, static_cast<const Bitmap*>(&edited)}) {
        UiQuad quad;
        quad.sprite = sprite;
        quad.size = {64, 64};
        frame.AddUi(quad);
    }
    Mesh triangle;
    triangle.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
    triangle.indices = {0, 1, 2};
    triangle.Finish();
    MeshDraw draw;
    draw.mesh = &triangle;
    draw.texture = &tile;
    draw.shader = ShaderKind::Unlit;
    frame.meshes.push_back(draw);
    Render(frame);
    // Both checks come before the pixels are read, because reading makes a deferred sprite paint
    // itself again.
    EXPECT_FALSE(drawn.Painted()) << "a sprite on the atlas";
    EXPECT_FALSE(tile.Painted()) << "a texture of its own";
    EXPECT_EQ(drawn.Pixels().size(), panel().Pixels().size());
    // The panel made inside this call lives until the whole statement ends, so its iterator stays
    // valid during the comparison.
    EXPECT_TRUE(std::equal(
        drawn.Pixels().begin(), drawn.Pixels().end(), panel().Pixels().begin(),
        [](Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }));
    ASSERT_TRUE(edited.Painted());
    // Blue was set to 3 by the edit; a repainted panel would give its own value for this pixel.
    EXPECT_EQ(edited.At(0, 0).b, 3);
}

TEST_F(GlRendererTest, TrackTextureTilesAcrossAPlane) {
    const Bitmap tile =
        Sprites::TrackTile(64, Sprites::TilePattern::Checker, {1, 1, 1, 1}, {0, 0, 0, 1}, 2);
    RenderFrame frame = PlainFrame({0, 0, 1, 1});
    frame.camera.position = {0, 6, 0};
    frame.camera.forward = {0, -1, 0};
    // The view runs straight down the Y axis, so up has to point elsewhere; with Y as up, the
    // camera would have no defined turn.
    frame.camera.up = {0, 0, 1};
    MeshDraw draw;
    draw.mesh = Mesh::Plane().get();
    draw.texture = &tile;
    draw.uvTiling = {8, 8};
    draw.shader = ShaderKind::Unlit;
    frame.meshes.push_back(draw);
    const Bitmap image = Render(frame, "render_track_tile.png");
    int light = 0, dark = 0;
    for (int y = kHeight / 4; y < kHeight * 3 / 4; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = image.At(x, y);
            // The blue clear colour is neither light, as its red is 0, nor dark, as its blue is
            // 255. Pixels that miss the plane therefore count for neither side.
            light += p.r > 200 && p.b > 200;
            dark += p.r < 50 && p.b < 50;
        }
    }
    // The loop covers 160 rows of 180 pixels, 28800 in all, and each shade must fill at least
    // 7200, a quarter of them. A texture stretched over the plane without repeating could leave
    // one shade short.
    EXPECT_GT(light, kWidth * kHeight / 8);
    EXPECT_GT(dark, kWidth * kHeight / 8);
}

TEST_F(GlRendererTest, BillboardsAndLinesFaceTheCamera) {
    const Bitmap particle = Sprites::SoftParticle(32);
    RenderFrame frame = PlainFrame();
    frame.camera.position = {3, 2, -4};
    // Aims the camera at the origin from the side and above, so a glow or line lying flat in a
    // world plane would be seen at a slant.
    frame.camera.forward = glm::normalize(-frame.camera.position);
    Billboard glow;
    glow.texture = &particle;
    glow.size = 2.0f;
    glow.colour = {1, 0.8f, 0.2f, 1};
    glow.additive = true;
    frame.billboards.push_back(glow);
    LineStrip line;
    line.points = {{-2, -1.5f, 0}, {0, -1.5f, 0}, {2, -1.5f, 0}};
    line.width = 0.3f;
    line.colour = {0, 1, 1, 1};
    frame.lines.push_back(line);
    const Bitmap image = Render(frame, "render_billboard_line.png");
    EXPECT_GT(image.At(kWidth / 2, kHeight / 2).r, 200) << "glow at the centre";
    int cyan = 0;
    for (const Rgba8& p : image.Pixels()) {
        // The glow is rich in red and fails the first limit, so only the line is counted.
        cyan += p.r < 40 && p.g > 200 && p.b > 200;
    }
    EXPECT_GT(cyan, 100) << "the line strip has width on screen";
}

TEST_F(GlRendererTest, DecalsLieOnTheGroundAndShareOneDrawCallPerTexture) {
    const Bitmap splat = Sprites::Circle(64);
    RenderFrame frame = PlainFrame({0, 0, 1, 1});
    frame.camera.position = {0, 6, 0};
    frame.camera.forward = {0, -1, 0};
    frame.camera.up = {0, 0, 1};
    MeshDraw ground;
    ground.mesh = Mesh::Plane().get();
    ground.shader = ShaderKind::Unlit;
    ground.colour = {0.5f, 0.5f, 0.5f, 1};
    frame.meshes.push_back(ground);
    for (int i = 0; i < 50; ++i) {
        Decal decal;
        decal.texture = &splat;
        decal.colour = {1, 0, 0, 1};
        // Ten columns and five rows on the ground plane, from (-2, -1) to (1.6, 1) in x and z.
        // They lie at the ground's own height, so the renderer must draw them over it without the
        // two surfaces flickering into each other.
        decal.model =
            glm::translate(glm::mat4(1.0f), {-2.0f + (i % 10) * 0.4f, 0, -1.0f + (i / 10) * 0.5f}) *
            glm::scale(glm::mat4(1.0f), glm::vec3(0.3f));
        frame.decals.push_back(decal);
    }
    // The last decal in the list becomes the large one in the middle, where the sample is taken.
    frame.decals.back().model = glm::scale(glm::mat4(1.0f), glm::vec3(1.5f));  // one big one on top
    const Bitmap image = Render(frame, "render_decals.png");
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), {1, 0, 0}, 10))
        << "the decal covers the ground";
    EXPECT_TRUE(Near(image.At(kWidth / 2, 5), {0.5f, 0.5f, 0.5f}, 10)) << "the ground elsewhere";
    // One call for the ground and one for the 50 decals, which share a texture.
    EXPECT_EQ(renderer_->Stats().drawCalls, 2);
}

// The browser build runs the same shaders on OpenGL ES 3.0; Mesa offers ES contexts too.
TEST_F(GlRendererTest, EsContextRunsTheSameShaders) {
    GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.preferEs = true;
    std::string error;
    std::unique_ptr<GlContext> es = GlContext::Create(options, &error);
    // Create may give nothing, or a context that is not ES; in both cases there is nothing to
    // test. The suite's context is made current again before the skip, as the tests that follow
    // draw with it.
    if (!es || !es->IsEs()) {
        context_->MakeCurrent();
        GTEST_SKIP() << "no OpenGL ES context here: " << error;
    }
    {
        // This inner block ends the renderer's life before es is reset, because its GL objects
        // belong to that context and must be deleted while it exists.
        std::unique_ptr<GlRenderer> renderer = GlRenderer::Create();
        ASSERT_NE(renderer, nullptr);
        RenderFrame frame = PlainFrame();
        MeshDraw box;
        box.mesh = Mesh::Box().get();
        box.colour = {1, 0, 0, 1};
        frame.meshes.push_back(box);
        UiQuad quad;
        quad.size = {40, 40};
        quad.fill = FillMethod::Radial;
        quad.fillOrigin = FillOrigin::Top;
        quad.fillAmount = 0.5f;
        frame.AddUi(quad);
        renderer->Draw(frame, kWidth, kHeight);
        const Bitmap image = ReadPixels(kWidth, kHeight);
        EXPECT_GT(image.At(kWidth / 2, kHeight / 2).r, 150);
        // Half a turn clockwise from the top fills the right side of the 40 pixel quad, whose
        // centre is (20, 20). The samples lie 10 pixels to either side of it.
        EXPECT_TRUE(Near(image.At(30, 20), {1, 1, 1}, 8)) << "the right half of the radial fill";
        EXPECT_TRUE(Near(image.At(10, 20), {0, 0, 0}, 8)) << "the left half";
    }
    es.reset();
    // The ES context is gone by now, so the shared one must be made current for the tests that
    // follow.
    context_->MakeCurrent();
}

TEST_F(GlRendererTest, NullMeshesAndEmptyTextsAreSkipped) {
    RenderFrame frame = PlainFrame();
    frame.meshes.push_back(MeshDraw{});
    frame.labels.push_back(TextLabel{});
    // A strip with a single point has no segment to draw, and must be skipped like the empty label
    // and the empty UI text.
    frame.lines.push_back(LineStrip{{{0, 0, 0}}, 0.1f, {1, 1, 1, 1}});
    UiText empty;
    frame.AddUi(empty);
    Render(frame);
    EXPECT_EQ(renderer_->Stats().meshDraws, 0);
    // Zero calls also means that empty lists of labels, lines and UI do not start a batch of their
    // own.
    EXPECT_EQ(renderer_->Stats().drawCalls, 0);
}

}  // namespace
}  // namespace platform::gl
