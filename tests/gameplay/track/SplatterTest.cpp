/*
 * Checks how paint splats and hit effects are coloured, fade and remove themselves. Splats are
 * copied from the scene's template with their colour fields filled in before the copy has run a
 * frame. The tests then step the engine and read the material's colour, or watch a Ref that turns
 * false once its object is destroyed. Where the object may be gone, the Ref is checked before the
 * component is used again.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "gameplay/HitAnim.h"
#include "gameplay/Splatter.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/TrackLooks.h"
#include "scenes/TrackPieces.h"

namespace {

using platform::Ref;
using platform::SceneObject;

class SplatterTest : public track_test::TrackFixture {
  protected:
    game::Splatter& Splat(platform::Color color, bool random = false) {
        SceneObject* copy = engine.Instantiate(scenes::SplatTemplate(), {0, 0, 0}, {1, 0, 0, 0});
        auto* splat = copy->GetComponent<game::Splatter>();
        splat->splatColor = color;
        splat->randomColor = random;
        return *splat;
    }
    static float Alpha(game::Splatter& splat) { return splat.meshRenderer->material()->color.a; }
};

TEST_F(SplatterTest, TransparentSplatIsGoneOnItsFirstFrame) {
    Ref<SceneObject> splat = &Splat({1, 0, 0, 0}).Owner();
    Frames(1);
    EXPECT_FALSE(splat);
}

TEST_F(SplatterTest, OpaqueSplatFadesOverTenSeconds) {
    game::Splatter& splat = Splat(platform::colors::green);
    Ref<SceneObject> object = &splat.Owner();
    Frames(60);
    // One second takes 0.1 off the alpha, so a fully opaque splat lasts ten seconds. The colour
    // itself is left alone.
    EXPECT_NEAR(Alpha(splat), 0.9f, 1e-3f);
    EXPECT_EQ(splat.meshRenderer->material()->color.g, 1.0f);
    // This makes 595 frames in all, just short of the 600 in ten seconds; the ten after it reach
    // 605.
    Frames(9 * 60 - 5);
    ASSERT_TRUE(object);
    Frames(10);
    EXPECT_FALSE(object);
}

TEST_F(SplatterTest, StyleTakesAShapeAndARandomTranslucentColour) {
    const auto& shapes = scenes::looks::SplatShapes();
    for (int i = 0; i < 20; ++i) {
        game::Splatter& splat = Splat({0, 0, 0, 0}, true);
        Frames(1);
        const platform::Color c = splat.meshRenderer->material()->color;
        // The alpha is drawn from 0.01 upwards and one frame of fading, 0.1 / 60, has already been
        // taken off, so about 0.0083 is the least that can be seen.
        EXPECT_GE(c.a, 0.01f - 0.1f / 60.0f);
        EXPECT_LE(c.a, 0.5f);
        EXPECT_GE(c.r, 0.0f);
        EXPECT_LE(c.r, 1.0f);
        bool known = false;
        for (const auto& shape : shapes) {
            // The shared material still points at the chosen shape after material() has been read
            // for the colour, so comparing pointers is enough.
            known = known || splat.meshRenderer->sharedMaterial() == shape;
        }
        EXPECT_TRUE(known);
        EXPECT_EQ(splat.GetTransform().EulerAngles().x, 0.0f);
    }
}

TEST_F(SplatterTest, ApplyStyleOnAFreshCopyColoursItAtOnce) {
    game::Splatter& splat = Splat({0.2f, 0.4f, 0.6f, 0.8f});
    // No frame has run yet, so the style must reach the renderer from this call alone, and the
    // alpha is still exactly 0.8.
    splat.ApplyStyle();
    EXPECT_EQ(splat.meshRenderer->material()->color, (platform::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(SplatterTest, SplatWithoutShapesOrRendererNeverCrashes) {
    SceneObject& bare = engine.CreateObject("Bare");
    bare.AddComponent<game::Splatter>();
    Ref<SceneObject> ref = &bare;
    SceneObject& plain = engine.CreateObject("Plain");
    plain.AddComponent<platform::MeshRenderer>();
    auto* splat = plain.AddComponent<game::Splatter>();
    splat->randomColor = false;
    splat->splatColor = {1, 1, 1, 1};
    Frames(1);
    // Without a renderer the splat removes its object. The one with a renderer but no shapes stays
    // and fades as usual.
    EXPECT_FALSE(ref);
    EXPECT_NEAR(Alpha(*splat), 1.0f - 0.1f / 60.0f, 1e-5f);
}

TEST_F(SplatterTest, HitAnimGrowsFadesAndRemovesItsEffect) {
    Ref<SceneObject> splash = engine.Instantiate(scenes::SplashTemplate(), {0, 0, 0}, {1, 0, 0, 0});
    SceneObject& flash = splash->GetTransform().GetChild(1).Object();
    auto* anim = flash.GetComponent<game::HitAnim>();
    ASSERT_NE(anim, nullptr);
    const float speed = anim->speed;
    Frames(1);
    EXPECT_EQ(anim->col.a, 1.0f);
    const float firstScale = flash.GetTransform().LocalScale().x;
    EXPECT_GT(firstScale, 0.0f);
    EXPECT_LT(firstScale, 1.0f);
    // The effect lives 1 / speed seconds, here counted in frames. Together with the frame already
    // run, the next step stops two frames before the end, and the five after it go three frames
    // past.
    const int frames = static_cast<int>(60.0f / speed);
    Frames(frames - 3);
    ASSERT_TRUE(splash);
    EXPECT_GT(flash.GetTransform().LocalScale().x, firstScale);
    EXPECT_LT(anim->material->color.a, 0.1f);
    Frames(5);
    // The animation sits on a child, but when it finishes the whole splash goes, parent included.
    EXPECT_FALSE(splash);
}

TEST_F(SplatterTest, HitAnimWithoutParentRemovesItsOwnObject) {
    SceneObject& lone = engine.CreateObject("Lone");
    lone.AddComponent<game::HitAnim>()->speed = 10.0f;
    Ref<SceneObject> ref = &lone;
    // At speed 10 the effect lasts a tenth of a second, or 6 frames, so 8 are enough.
    Frames(8);
    EXPECT_FALSE(ref);
}

}  // namespace
