/*
 * Builds shared looks on first use and keeps them in function-local statics, so later calls return
 * the same objects. The symbol bitmaps become the textures of the symbol materials, and those are
 * handed to the marks added to objects. The burst template wraps a build function that puts a
 * chunk emitter and a fading flash under its root.
 */
#include "scenes/AidLooks.h"

#include "gameplay/HitAnim.h"
#include "gameplay/KindMark.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SymbolSprite.h"
#include "scenes/TrackLooks.h"

namespace scenes::looks {

namespace {

constexpr int kSymbolPixels = 96;
// A shape's position here is its index in both shared arrays, so reordering this table changes
// which symbol is found at an index in sprites and materials alike.
constexpr platform::SymbolShape kShapes[4] = {
    platform::SymbolShape::Triangle, platform::SymbolShape::Circle, platform::SymbolShape::Square,
    platform::SymbolShape::Star};

}  // namespace

const std::array<std::shared_ptr<const platform::Bitmap>, 4>& SymbolSprites() {
    static const std::array<std::shared_ptr<const platform::Bitmap>, 4> sprites = [] {
        std::array<std::shared_ptr<const platform::Bitmap>, 4> made;
        for (size_t i = 0; i < made.size(); ++i) {
            const platform::SymbolShape shape = kShapes[i];
            // The lambda copies the shape because the drawing is deferred and may run long after
            // this loop iteration has ended.
            made[i] = std::make_shared<const platform::Bitmap>(platform::Bitmap::Deferred(
                kSymbolPixels, kSymbolPixels,
                [shape] { return platform::SymbolSprite(kSymbolPixels, shape); }));
        }
        return made;
    }();
    return sprites;
}

const std::array<platform::MaterialPtr, 4>& SymbolMaterials() {
    static const std::array<platform::MaterialPtr, 4> materials = [] {
        std::array<platform::MaterialPtr, 4> made;
        for (size_t i = 0; i < made.size(); ++i) {
            made[i] =
                Solid("KindSymbol", platform::colors::white, platform::MaterialShader::Transparent);
            // The texture is the same bitmap object that the sprite array holds, so a symbol is
            // not drawn a second time for its material.
            made[i]->texture = SymbolSprites()[i];
        }
        return made;
    }();
    return materials;
}

void AddKindMark(platform::SceneObject& root, const platform::Vector3& position,
                 const platform::Vector3& euler, float size) {
    auto* mark = root.AddComponent<game::KindMark>();
    mark->symbols = SymbolMaterials();
    mark->position = position;
    mark->eulerAngles = euler;
    mark->size = size;
}

platform::TemplatePtr BreakBurstTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("BreakBurst", [](platform::SceneObject& root) {
            platform::Engine& engine = root.GetEngine();
            // Must stay the first object created under the root: the block's colour goes to child
            // 0, and the flash holder follows as child 1.
            platform::SceneObject& chunks = engine.CreateObject("Chunks", &root.GetTransform());
            auto* particles = chunks.AddComponent<platform::ParticleSystem>();
            particles->startSpeed = 11.0f;
            particles->startLifetime = 1.1f;
            particles->startSize = 0.6f;
            particles->gravityModifier = 2.2f;
            particles->looping = false;
            // There is no steady stream; the output comes from the single burst of 36 chunks at
            // time 0.
            particles->emissionRate = 0.0f;
            // Slightly longer than the 1.1 s lifetime, so chunks born at time 0 have expired
            // before the cycle ends.
            particles->duration = 1.2f;
            particles->shape = platform::ParticleShape::Sphere;
            // In world space, chunks already in flight keep their own path even if the burst
            // object moves.
            particles->simulationSpace = platform::SimulationSpace::World;
            particles->bursts.push_back({0.0f, 36});
            auto* renderer = chunks.AddComponent<platform::ParticleSystemRenderer>();
            renderer->SetSharedMaterial(Solid("BreakChunk", platform::colors::white));
            renderer->shrinkOverLifetime = true;

            // The flash grows to its holder's scale; when it has faded it removes the holder.
            platform::SceneObject& holder =
                engine.CreateObject("FlashHolder", &root.GetTransform());
            holder.GetTransform().SetLocalScale(platform::Vector3(4.0f));
            platform::SceneObject& flash = engine.CreateObject("Flash", &holder.GetTransform());
            flash.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere)
                ->SetSharedMaterial(
                    Solid("BreakFlash", {1, 1, 0.9f, 0.7f}, platform::MaterialShader::Transparent));
            // Fades over about 0.7 s; BreakBurst removes the whole burst after its chunks fall.
            flash.AddComponent<game::HitAnim>()->speed = 1.5f;
        });
    return made;
}

}  // namespace scenes::looks
