#pragma once
// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy
// itself: a transform owns its children's scene objects, in sibling order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }

    // Local pose, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        Changed();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Changed();
    }
    Vector3 LocalEulerAngles() const { return math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        localRotation_ = math::FromEuler(degrees);
        Changed();
    }

    // World pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return math::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::FromEuler(degrees)); }
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const;

    Vector3 Forward() const { return Rotation() * math::Forward(); }
    Vector3 Right() const { return Rotation() * math::Right(); }
    Vector3 Up() const { return Rotation() * math::Up(); }

    // Moves by `delta`, in this object's own axes (Self) or world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);
    // Turns by Euler degrees about this object's own axes (Self) or world axes.
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldTarget, const Vector3& up = math::Up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    // Hierarchy. Re-parenting keeps the world pose unless worldPositionStays is false.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // First direct child with this name, or a path "a/b/c" of names; nullptr if none.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Moves on whenever the local pose, the parent or the object's components change. Together
    // with its ancestors' versions it tells a cache whether anything a world pose (or a lookup
    // up the hierarchy) depends on has changed since it last looked.
    std::uint32_t Version() const { return version_; }

  private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    // The world pose, kept while this transform's version, its parent and the parent's own
    // cached pose are those it was computed from; computed exactly as the chain of local
    // matrices would be, so a cached read is bit for bit an uncached one.
    struct WorldPose {
        Matrix4 localToWorld{1.0f};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1, 1, 1};
    };
    const WorldPose& World() const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    std::uint32_t version_ = 0;

    mutable WorldPose world_;
    mutable bool worldCached_ = false;
    mutable std::uint32_t worldVersion_ = 0;  // version_ when world_ was computed
    mutable const Transform* worldParent_ = nullptr;
    mutable std::uint64_t worldParentStamp_ = 0;  // the parent's worldStamp_ then
    mutable std::uint64_t worldStamp_ = 0;        // moves on each time world_ is computed

    void Changed() { ++version_; }
};

}  // namespace platform
