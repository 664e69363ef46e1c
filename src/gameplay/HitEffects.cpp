/*
 * Copies effect templates into the scene, then tints, sizes and parents the copies. Both splat
 * methods share MakeSplat and draw size and spin themselves from the engine's random source. No
 * state is kept between calls: the owner, block and templates come in as arguments, and a failed
 * copy ends the splat work before any transform is touched.
 */
#include "gameplay/HitEffects.h"

#include "feedback/EaseObjectScript.h"
#include "feedback/SoundControler.h"
#include "feedback/Vibration.h"
#include "gameplay/Splatter.h"
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "state/Constants.h"
#include "state/StaticVariables.h"

namespace game {
namespace {

const platform::Quaternion kNoRotation{1, 0, 0, 0};

// A splat copy at a world position, coloured `color`, with its spin drawn; parenting is left to
// the caller so the random draws stay in the written order.
platform::SceneObject* MakeSplat(platform::Engine& engine, const platform::TemplatePtr& splatter,
                                 const platform::Vector3& position, const platform::Color& color) {
    platform::SceneObject* splat = engine.Instantiate(splatter, position, kNoRotation);
    if (splat) {
        // A copy without a Splatter is still returned, only without the colour. randomColor is
        // cleared together with setting splatColor so that the caller's colour is the one asked
        // for.
        if (auto* style = splat->GetComponent<Splatter>()) {
            style->splatColor = color;
            style->randomColor = false;
        }
    }
    return splat;
}

}  // namespace

platform::SceneObject* HitEffects::Splash(platform::Engine& engine,
                                          const platform::TemplatePtr& splash,
                                          const platform::Vector3& position,
                                          const platform::Color& color) {
    platform::SceneObject* copy = engine.Instantiate(splash, position, kNoRotation);
    // The tint reaches only child 0's renderer. A copy with no child, or no particle renderer on
    // it, is still returned, so a non-null result does not prove the tint was applied.
    if (copy && copy->GetTransform().ChildCount() > 0) {
        platform::SceneObject& burst = copy->GetTransform().GetChild(0).Object();
        if (auto* renderer = burst.GetComponent<platform::ParticleSystemRenderer>()) {
            renderer->material()->color = color;
        }
    }
    return copy;
}

void HitEffects::BigSplat(platform::Component& owner, platform::Transform& block,
                          const platform::TemplatePtr& splatter, const platform::Vector3& position,
                          const platform::Color& color) {
    platform::Engine& engine = owner.GetEngine();
    platform::SceneObject* splat = MakeSplat(engine, splatter, position, color);
    if (!splat) {
        return;
    }
    // Size is drawn before spin, and neither is drawn when the copy failed. Swapping the two draws
    // would change what a seeded run produces.
    const float size = engine.GetRandom().Range(1.2f, 2.0f);
    platform::Transform& t = splat->GetTransform();
    t.SetLocalScale({0, 0, 0});
    t.SetEulerAngles({0, 0, engine.GetRandom().Range(0.0f, 360.0f)});
    t.SetParent(&block, true);
    EaseObjectScript::EasyEaseSize(owner, splat, {0, 0, 0}, {size, size, size}, 0.5f, 0.0f,
                                   kGrowCurve);
}

void HitEffects::SmallSplats(platform::Transform& block, const platform::TemplatePtr& splatter,
                             const platform::Vector3& hit, float z, const platform::Color& color) {
    platform::Engine& engine = block.Object().GetEngine();
    platform::Random& random = engine.GetRandom();
    for (int i = 0; i < kSmallSplatCount; ++i) {
        // Each pass draws the disc point, then size, then spin. A hit at (1, 2) with p = (0.5,
        // -0.2) puts the splat at (2.5, 1.4, z).
        const platform::Vector2 p = random.InsideUnitCircle();
        const platform::Vector3 at{hit.x + kSmallSplatSpread * p.x, hit.y + kSmallSplatSpread * p.y,
                                   z};
        platform::SceneObject* splat = MakeSplat(engine, splatter, at, color);
        // One failed copy ends the whole spray, with its disc point already drawn.
        if (!splat) {
            return;
        }
        const float size = random.Range(0.05f, 0.3f);
        platform::Transform& t = splat->GetTransform();
        t.SetLocalScale({size, size, size});
        t.SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
        t.SetParent(&block, true);
    }
}

void HitEffects::TapFeedback() {
    if (SoundControler* sounds = StaticVariables::soundControler.Get()) {
        sounds->StopSound(Constants::s_strTap);
        sounds->PlaySound(Constants::s_strTap, 1.0f);
    }
    // This stands outside the sound check, so the haptic comes even when there is no sound
    // controller.
    Vibration::TapMediumImpact();
}

}  // namespace game
