/*
 * Builds and searches the tree of scene objects. A scene owns its roots, while each child is owned
 * by its parent's transform, so a search starts at the roots and goes down through the transforms.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(engine_, this, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        // The parent may belong to another scene than this one, and the child follows it.
        object->scene_ = parent->Object().GetScene();
        object->transform_.parent_ = parent;
        parent->children_.push_back(std::move(object));
        // An object made under an inactive parent starts inactive in the hierarchy.
        ref.activeInHierarchy_ = parent->Object().ActiveInHierarchy();
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

int Scene::RootIndexOf(const SceneObject& object) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {
// Tests the object before its children and goes down each branch before the next, so the first
// match in that order wins when names repeat.
SceneObject* FindIn(SceneObject& object, const std::string& name) {
    if (object.Name() == name) {
        return &object;
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (SceneObject* found = FindIn(t.GetChild(i).Object(), name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

SceneObject* Scene::FindByName(const std::string& name) const {
    for (const auto& root : roots_) {
        if (SceneObject* found = FindIn(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace platform
