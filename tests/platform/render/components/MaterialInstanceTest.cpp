/*
 * Checks when a renderer draws a material asset shared with others and when it draws a private
 * copy. Assigning with SetSharedMaterial makes the renderer draw the asset itself, and the first
 * call to material() swaps in a copy that later calls return. DrawnMaterial() shows which of the
 * two is in use, while sharedMaterial() keeps naming the asset. The fixture gives each test one
 * renderer with a red asset already assigned. The last tests cover a material's own named floats
 * and its draw queue.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {
namespace {

class MaterialInstanceTest : public ::testing::Test {
  protected:
    MaterialInstanceTest() {
        asset->SetFloat("_Tiling", 1.0f);
        renderer->SetSharedMaterial(asset);
    }

    Engine engine;
    MaterialPtr asset = std::make_shared<Material>("Track", colors::red);
    // Must stay below engine: members are initialised in the order they are declared, and this
    // initialiser already uses the engine. The pointer is not owned here.
    MeshRenderer* renderer = engine.CreateObject("track").AddComponent<MeshRenderer>();
};

TEST_F(MaterialInstanceTest, FirstAccessCopiesTheAssetAndLaterAccessesKeepTheCopy) {
    const MaterialPtr instance = renderer->material();

    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, asset);
    EXPECT_EQ(instance->color, colors::red);
    EXPECT_FLOAT_EQ(instance->GetFloat("_Tiling"), 1.0f);
    EXPECT_EQ(renderer->material(), instance);
    EXPECT_EQ(renderer->DrawnMaterial(), instance);
    // Making the copy does not replace the assigned asset, so both can still be reached.
    EXPECT_EQ(renderer->sharedMaterial(), asset);
}

TEST_F(MaterialInstanceTest, ChangingTheInstanceLeavesTheAssetAlone) {
    renderer->material()->color = colors::green;
    // This second call has to return the copy coloured the line before, or the two changes would
    // land on different materials.
    renderer->material()->SetFloat("_Tiling", 7.0f);

    EXPECT_EQ(asset->color, colors::red);
    EXPECT_FLOAT_EQ(asset->GetFloat("_Tiling"), 1.0f);
    EXPECT_EQ(renderer->DrawnMaterial()->color, colors::green);
}

TEST_F(MaterialInstanceTest, ChangingTheSharedAssetShowsOnEveryRendererDrawingIt) {
    auto* other = engine.CreateObject("track 2").AddComponent<MeshRenderer>();
    other->SetSharedMaterial(asset);

    // Two stages with the same asset: whichever sets the tiling last wins on both.
    renderer->sharedMaterial()->SetFloat("_Tiling", 5.0f);
    other->sharedMaterial()->SetFloat("_Tiling", 2.5f);

    // Neither renderer has called material(), so both still draw the asset, and the 2.5 written
    // through the second replaces the 5 written through the first.
    EXPECT_FLOAT_EQ(renderer->DrawnMaterial()->GetFloat("_Tiling"), 2.5f);
    EXPECT_FLOAT_EQ(other->DrawnMaterial()->GetFloat("_Tiling"), 2.5f);
}

TEST_F(MaterialInstanceTest, InstancesOfOneAssetOnTwoRenderersAreIndependent) {
    auto* other = engine.CreateObject("ball 2").AddComponent<MeshRenderer>();
    other->SetSharedMaterial(asset);

    renderer->material()->color = colors::green;
    other->material()->color = colors::blue;

    EXPECT_EQ(renderer->DrawnMaterial()->color, colors::green);
    EXPECT_EQ(other->DrawnMaterial()->color, colors::blue);
    EXPECT_EQ(asset->color, colors::red);
}

TEST_F(MaterialInstanceTest, SetSharedMaterialResetsSoTheNextAccessCopiesTheNewAsset) {
    // Holding this pointer keeps the first copy alive, so the second cannot be allocated at the
    // same address and the inequality below means something.
    const MaterialPtr firstInstance = renderer->material();
    auto splatShape = std::make_shared<Material>("Splat", colors::blue);

    renderer->SetSharedMaterial(splatShape);
    // No copy is made at the time of assignment: the new asset itself is drawn until material() is
    // called again.
    EXPECT_EQ(renderer->DrawnMaterial(), splatShape);
    EXPECT_EQ(renderer->sharedMaterial(), splatShape);

    const MaterialPtr secondInstance = renderer->material();
    EXPECT_NE(secondInstance, firstInstance);
    EXPECT_NE(secondInstance, splatShape);
    EXPECT_EQ(secondInstance->color, colors::blue);
    // Fading this splat must not fade every splat of the same shape.
    secondInstance->color.a = 0.1f;
    EXPECT_FLOAT_EQ(splatShape->color.a, 1.0f);
}

TEST_F(MaterialInstanceTest, HandingBackTheOwnInstanceAfterASwapKeepsIt) {
    auto* body = engine.CreateObject("runner").AddComponent<SkinnedMeshRenderer>();
    body->SetSharedMaterial(asset);
    const MaterialPtr own = body->material();
    auto glow = std::make_shared<Material>("Glow", colors::yellow, MaterialShader::Unlit);

    body->SetSharedMaterial(glow);
    EXPECT_EQ(body->DrawnMaterial(), glow);
    // Here the argument is the renderer's own earlier copy and not an asset. It is drawn again as
    // it is, and the next material() returns it without copying it once more.
    body->SetSharedMaterial(own);

    EXPECT_EQ(body->DrawnMaterial(), own);
    EXPECT_EQ(body->material(), own);
    // The copy does not become the shared material: sharedMaterial() goes back to the asset the
    // copy was made from, not to the glow set in between.
    EXPECT_EQ(body->sharedMaterial(), asset);
    EXPECT_EQ(glow->color, colors::yellow);
}

TEST_F(MaterialInstanceTest, RendererWithoutMaterialGetsADefaultWhiteInstance) {
    auto* bare = engine.CreateObject("bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    // Asking for the shared or drawn material creates nothing; only the material() call below
    // makes the white default.
    EXPECT_EQ(bare->DrawnMaterial(), nullptr);

    ASSERT_NE(bare->material(), nullptr);
    EXPECT_EQ(bare->material()->color, colors::white);
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
}

TEST(MaterialTest, FloatPropertiesAreNamedAndMissingOnesReadTheFallback) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Tiling"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Tiling"), 0.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Tiling", 3.0f), 3.0f);

    m.SetFloat("_Tiling", 5.0f);
    EXPECT_TRUE(m.HasProperty("_Tiling"));
    // Property names are case sensitive.
    EXPECT_FALSE(m.HasProperty("_tiling"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Tiling", 3.0f), 5.0f);
}

TEST(MaterialTest, TransparentShaderDrawsInTheTransparentQueue) {
    // The queue follows from the shader passed to the constructor, with no separate call to set
    // it.
    EXPECT_EQ(Material("a", colors::white, MaterialShader::Lit).renderQueue, render_queue::kOpaque);
    EXPECT_EQ(Material("b", colors::white, MaterialShader::Transparent).renderQueue,
              render_queue::kTransparent);
}

}  // namespace
}  // namespace platform
