
/*
 * Describes the runner's two kinds of ball as templates, each made on the first call and kept in a
 * function-local static, so later calls hand out the same template. Both put a kinematic Rigidbody
 * and a SphereCollider on the root and call AddSphere for the visible child, and the spheres and
 * the trail share the one material from BallMaterial.
 */
#include "scenes/GameplayTemplates.h"

#include "gameplay/Ball.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "scenes/TrackPieces.h"

namespace scenes {

namespace {

// One instance for all callers: a change made to this shared material shows on whatever still uses
// it, ring balls, shot balls and trails alike.
platform::MaterialPtr BallMaterial() {
    static platform::MaterialPtr material =
        std::make_shared<platform::Material>("Ball", platform::colors::white);
    return material;
}

platform::MeshRenderer& AddSphere(platform::SceneObject& root, const char* name) {
    platform::SceneObject& sphere = root.GetEngine().CreateObject(name, &root.GetTransform());
    auto* renderer = sphere.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere);
    renderer->SetSharedMaterial(BallMaterial());
    return *renderer;
}

}  // namespace

platform::TemplatePtr RingBallTemplate() {
    static platform::TemplatePtr made =
        platform::MakeTemplate("RingBall", [](platform::SceneObject& root) {
            root.GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
            auto* body = root.AddComponent<platform::Rigidbody>();
            body->isKinematic = true;
            root.AddComponent<platform::SphereCollider>();
            AddSphere(root, "Sphere");
            AddBallMark(root);
        });
    return made;
}

platform::TemplatePtr ShotBallTemplate() {
    static platform::TemplatePtr made =
        platform::MakeTemplate("ShotBall", [](platform::SceneObject& root) {
            root.SetTag("BallObject");
            auto* body = root.AddComponent<platform::Rigidbody>();
            body->isKinematic = true;
            body->useGravity = false;
            body->continuousCollision = true;  // fast and small: swept through thin blocks
            root.AddComponent<platform::SphereCollider>();
            // The sphere has to be created before the trail: the header promises the sphere as
            // child 0 and the trail as child 1.
            platform::MeshRenderer& sphere = AddSphere(root, "Sphere");
            platform::SceneObject& trail =
                root.GetEngine().CreateObject("Trail", &root.GetTransform());
            auto* trailRenderer = trail.AddComponent<platform::TrailRenderer>();
            trailRenderer->SetSharedMaterial(BallMaterial());
            auto* ball = root.AddComponent<game::Ball>();
            ball->mr = &sphere;
            AddBallMark(root);
        });
    return made;
}

}  // namespace scenes
