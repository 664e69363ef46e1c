/*
 * Dresses a splat once at start, then uses its material's alpha as the remaining lifetime. There
 * is no separate timer, so whatever sets the alpha also sets how long the splat lives.
 */
#include "gameplay/Splatter.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void Splatter::OnCreate() {
    meshRenderer = GetComponent<platform::MeshRenderer>();
}

void Splatter::OnStart() {
    // The shape goes on before ApplyStyle, which writes the colour into the material the renderer
    // then holds.
    if (meshRenderer && !materials.empty()) {
        const int pick = GetRandom().Range(0, static_cast<int>(materials.size()));
        meshRenderer->SetSharedMaterial(materials[static_cast<size_t>(pick)]);
    }
    // Runs even if ApplyStyle was called earlier, so the spin and any random colour are drawn
    // again here.
    ApplyStyle();
}

void Splatter::ApplyStyle() {
    platform::Color color = splatColor;
    if (randomColor) {
        platform::Random& random = GetRandom();
        color.r = random.Range(0.0f, 1.0f);
        color.g = random.Range(0.0f, 1.0f);
        color.b = random.Range(0.0f, 1.0f);
        // At 0.1 per second this range gives a life of 0.1 to 5 s.
        color.a = random.Range(0.01f, 0.5f);
    }
    if (meshRenderer) {
        meshRenderer->material()->color = color;
    }
    GetTransform().SetEulerAngles({0.0f, 0.0f, GetRandom().Range(0.0f, 360.0f)});
}

void Splatter::OnUpdate() {
    if (!meshRenderer) {
        // Nothing to show and nothing to fade.
        GetEngine().Destroy(&Owner());
        return;
    }
    platform::Color& color = meshRenderer->material()->color;
    const float alpha = color.a - kFadePerSecond * GetTime().deltaTime;
    color.a = platform::math::Clamp01(alpha);
    if (alpha <= 0.0f) {
        GetEngine().Destroy(&Owner());
    }
}

}  // namespace game
