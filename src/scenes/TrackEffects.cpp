// Effect templates of the track: paint splats, splashes, sparkles, celebrations, enemies and
// the track ball. Effects remove themselves: a splat fades out, and every burst carries a
// HitAnim flash on child 1 that removes the whole effect once it has faded.

#include <memory>

#include "gameplay/Ball.h"
#include "gameplay/HitAnim.h"
#include "gameplay/Splatter.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/AidLooks.h"
#include "scenes/TrackLooks.h"
#include "scenes/TrackPieces.h"

namespace scenes {
namespace {

using platform::Color;
using platform::MaterialShader;
using platform::SceneObject;
using platform::Vector3;

SceneObject& Child(SceneObject& parent, const char* name) {
    return parent.GetEngine().CreateObject(name, &parent.GetTransform());
}

struct BurstLook {
    int count = 20;
    float speed = 6.0f;
    float lifetime = 0.6f;
    float size = 0.3f;
    float gravity = 1.0f;
    bool looping = false;
    float rate = 0.0f;
    float duration = 1.0f;
    platform::ParticleShape shape = platform::ParticleShape::Sphere;
    float coneAngle = 25.0f;
    Color color = platform::colors::white;
};

// Child 0 of every effect: the particles the hit code tints.
void AddBurst(SceneObject& effect, const BurstLook& look) {
    SceneObject& burst = Child(effect, "Burst");
    auto* particles = burst.AddComponent<platform::ParticleSystem>();
    particles->startColor = look.color;
    particles->startSpeed = look.speed;
    particles->startLifetime = look.lifetime;
    particles->startSize = look.size;
    particles->gravityModifier = look.gravity;
    particles->looping = look.looping;
    particles->emissionRate = look.rate;
    particles->duration = look.duration;
    particles->shape = look.shape;
    particles->coneAngle = look.coneAngle;
    particles->simulationSpace = platform::SimulationSpace::World;
    if (look.count > 0) {
        particles->bursts.push_back({0.0f, look.count});
    }
    auto* renderer = burst.AddComponent<platform::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(
        looks::Solid("BurstParticle", platform::colors::white, MaterialShader::Transparent));
    renderer->shrinkOverLifetime = true;
}

// Child 1: a flash that grows and fades at `speed` per second, then removes the effect.
void AddFlash(SceneObject& effect, float speed, float size, Color color) {
    SceneObject& flash = Child(effect, "Flash");
    auto* renderer = flash.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere);
    renderer->SetSharedMaterial(looks::Solid("Flash", color, MaterialShader::Transparent));
    flash.GetTransform().SetLocalScale(Vector3(size));
    flash.AddComponent<game::HitAnim>()->speed = speed;
}

// A splat quad larger than the unit quad, so the paint reads from the runner's distance.
std::shared_ptr<const platform::Mesh> SplatQuad() {
    static const std::shared_ptr<const platform::Mesh> quad = [] {
        constexpr float kSplatScale = 1.7f;
        auto made = std::make_shared<platform::Mesh>(*platform::Mesh::Quad());
        for (auto& position : made->positions) {
            position *= kSplatScale;
        }
        made->Finish();
        return made;
    }();
    return quad;
}

}  // namespace

void AddBallMark(SceneObject& ball) {
    // On the ball's back and upper side, tilted towards the camera behind and above the runner.
    looks::AddKindMark(ball, {0, 0.24f, -0.46f}, {32, 0, 0}, 0.55f);
}

platform::TemplatePtr SplatTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("Splat", [](SceneObject& root) {
            auto* renderer = root.AddComponent<platform::MeshRenderer>();
            renderer->SetMesh(SplatQuad());
            renderer->SetSharedMaterial(looks::SplatShapes()[0]);
            root.AddComponent<game::Splatter>()->materials = looks::SplatShapes();
        });
    return made;
}

platform::TemplatePtr SplashTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("Splash", [](SceneObject& root) {
            AddBurst(root, {.count = 34, .speed = 8.0f, .lifetime = 1.1f, .size = 0.5f});
            AddFlash(root, 2.0f, 1.2f, {1, 1, 1, 0.6f});
        });
    return made;
}

platform::TemplatePtr SparkleTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("Sparkle", [](SceneObject& root) {
            AddBurst(root,
                     {.count = 16, .speed = 3.0f, .lifetime = 0.4f, .size = 0.2f, .gravity = 0.0f});
            AddFlash(root, 3.0f, 0.8f, {1, 1, 0.8f, 0.8f});
        });
    return made;
}

platform::TemplatePtr CelebrationTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("Celebration", [](SceneObject& root) {
            // A confetti fountain shooting up for about two seconds. The tilt sits on the
            // burst: the root is placed with no rotation.
            AddBurst(root, {.count = 40,
                            .speed = 14.0f,
                            .lifetime = 1.8f,
                            .size = 0.3f,
                            .gravity = 1.2f,
                            .looping = true,
                            .rate = 60.0f,
                            .duration = 0.5f,
                            .shape = platform::ParticleShape::Cone,
                            .coneAngle = 20.0f,
                            .color = {1.0f, 0.85f, 0.3f, 1}});
            root.GetTransform().GetChild(0).SetLocalEulerAngles({-90, 0, 0});
            AddFlash(root, 0.4f, 2.0f, {1.0f, 0.9f, 0.4f, 0.5f});
        });
    return made;
}

platform::TemplatePtr EnemyTemplate() {
    static const platform::TemplatePtr made =
        platform::MakeTemplate("Enemy", [](SceneObject& root) {
            SceneObject& model = Child(root, "Model");
            // Child 0 of the model is its shadow, child 1 the body the group dresses.
            SceneObject& shadow = Child(model, "Shadow");
            shadow.AddComponent<platform::MeshRenderer>(platform::MeshKind::Cylinder)
                ->SetSharedMaterial(
                    looks::Solid("EnemyShadow", {0, 0, 0, 0.3f}, MaterialShader::Transparent));
            shadow.GetTransform().SetLocalScale({0.9f, 0.02f, 0.9f});
            SceneObject& body = Child(model, "Body");
            // Another figure than the runner's: the group dresses it in its kind's colour.
            body.AddComponent<platform::SkinnedMeshRenderer>(platform::BodyPart::WholeBody,
                                                             platform::BodyShape::Brute);
            body.GetTransform().SetLocalScale(Vector3(1.1f));
            // Face the runner.
            root.GetTransform().SetLocalEulerAngles({0, 180, 0});
        });
    return made;
}

platform::TemplatePtr TrackBallTemplate(float diameter) {
    return platform::MakeTemplate("TrackBall", [diameter](SceneObject& root) {
        root.SetTag("BallObject");
        root.GetTransform().SetLocalScale(Vector3(diameter));
        auto* renderer = root.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere);
        auto* collider = root.AddComponent<platform::SphereCollider>();
        collider->isTrigger = true;
        // Child 0: a glint; child 1: the trail the ball colours.
        SceneObject& glint = Child(root, "Glint");
        glint.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere)
            ->SetSharedMaterial(
                looks::Solid("BallGlint", {1, 1, 1, 0.7f}, MaterialShader::Transparent));
        glint.GetTransform().SetLocalPosition({-0.18f, 0.2f, -0.3f});
        glint.GetTransform().SetLocalScale(Vector3(0.25f));
        SceneObject& trail = Child(root, "Trail");
        trail.AddComponent<platform::TrailRenderer>()->SetWidth(0.3f);
        auto* ball = root.AddComponent<game::Ball>();
        ball->mr = renderer;
        AddBallMark(root);
    });
}

}  // namespace scenes
