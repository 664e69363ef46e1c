/*
 * Builds tagged objects with 3D colliders and bodies, advances the engine in fixed frames and
 * records the contacts an object receives. A test normally adds its parts, sets their fields,
 * steps the engine and then reads a ContactLog or the transforms.
 */
#pragma once
// Small builders and a contact recorder shared by the physics tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace platform;

// Shorter than the 20 ms physics step, so a single frame may pass without a physics step.
constexpr double kFrame = 1.0 / 60.0;

// Records the tags of the other side of every contact that began.
class ContactLog : public Component {
  public:
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    Collision lastCollision;
    // Optional; runs after the contact is recorded, so a callback that destroys the other object
    // does not lose its tag.
    std::function<void(Collider&)> onContact;

    void OnTriggerEnter(Collider& other) override {
        triggers.push_back(other.Owner().Tag());
        if (onContact) {
            onContact(other);
        }
    }
    void OnCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision.object->Tag());
        lastCollision = collision;
        if (onContact) {
            onContact(*collision.collider);
        }
    }
};

inline SceneObject& MakeObject(Engine& engine, const std::string& tag, const Vector3& position) {
    SceneObject& o = engine.CreateObject(tag);
    o.SetTag(tag);
    o.GetTransform().SetPosition(position);
    return o;
}

inline BoxCollider& AddBox(SceneObject& o, const Vector3& size, bool trigger = false) {
    auto* box = o.AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return *box;
}

inline SphereCollider& AddSphere(SceneObject& o, float radius, bool trigger = false) {
    auto* sphere = o.AddComponent<SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return *sphere;
}

// A kinematic body is moved by code through its transform, a dynamic one by gravity, forces and
// contacts.
inline Rigidbody& AddBody(SceneObject& o, bool kinematic) {
    auto* rb = o.AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    return *rb;
}

inline void StepFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Step(kFrame);
    }
}

}  // namespace physics_test
