#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Assert.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

const Transform::WorldPose& Transform::World() const {
    const WorldPose* parentPose = parent_ ? &parent_->World() : nullptr;
    const std::uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
    if (worldCached_ && worldVersion_ == version_ && worldParent_ == parent_ &&
        worldParentStamp_ == parentStamp) {
        return world_;
    }
    const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(Matrix4(1.0f), localScale_);
    if (parentPose) {
        world_.localToWorld = parentPose->localToWorld * local;
        world_.rotation = parentPose->rotation * localRotation_;
        world_.scale = parentPose->scale * localScale_;
    } else {
        world_.localToWorld = local;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldCached_ = true;
    worldVersion_ = version_;
    worldParent_ = parent_;
    worldParentStamp_ = parentStamp;
    ++worldStamp_;
    return world_;
}

Matrix4 Transform::LocalToWorld() const {
    return World().localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    return glm::inverse(World().localToWorld);
}

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->World().rotation * localRotation_ : localRotation_;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? parent_->World().scale * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // stops rounding errors from piling up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
    Changed();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(World().localToWorld * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(glm::inverse(World().localToWorld) * Vector4(world, 1.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion turn = math::FromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    Vector3 direction = worldTarget - Position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(math::LookRotation(direction, up));
    }
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

Transform& Transform::GetChild(int index) const {
    JR_ASSERT(index >= 0 && index < ChildCount(),
              "child " + std::to_string(index) + " of " + std::to_string(ChildCount()));
    return children_[static_cast<size_t>(index)]->GetTransform();
}

// Matches the text before the first slash, then recurses with the rest. It commits to the first
// child with that name: a later sibling of the same name is not tried if the rest of the path
// fails.
Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->Name() == head) {
            if (slash == std::string::npos) {
                return &child->GetTransform();
            }
            return child->GetTransform().Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// A transform counts as a child of itself, which also lets SetParent reject itself as parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return owner_.GetScene() ? owner_.GetScene()->RootIndexOf(owner_) : 0;
    }
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &owner_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<SceneObject>>* siblings =
        parent_ ? &parent_->children_ : (owner_.GetScene() ? &owner_.GetScene()->roots_ : nullptr);
    if (!siblings) {
        return;
    }
    auto it = std::find_if(siblings->begin(), siblings->end(),
                           [&](const auto& p) { return p.get() == &owner_; });
    if (it == siblings->end()) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings->erase(it);
    // The index applies to the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    // Values out of range land at the nearer end.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings->size())));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // A parent from the own subtree would close a loop, and the walks up the parents would not
    // end.
    JR_ASSERT(!parent || !parent->IsChildOf(*this), "the new parent is below this transform");
    // The world pose must be read before detaching, which clears parent_ and with it the old
    // parent's share.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> self = owner_.DetachFromContainer();
    // Without a new parent the object becomes a root of the scene it is already in.
    Scene* targetScene = parent ? parent->owner_.GetScene() : owner_.GetScene();
    parent_ = parent;
    Changed();
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        targetScene->roots_.push_back(std::move(self));
    }
    owner_.SetSceneRecursive(targetScene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3. A
        // zero axis gives 0 instead of a division by zero.
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        Changed();
    }
    // Comes last because it can call into the engine, which then meets the final parent, scene and
    // pose.
    owner_.RefreshActiveInHierarchy();
}

}  // namespace platform
