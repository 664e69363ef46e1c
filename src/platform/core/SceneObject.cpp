/*
 * Keeps an object's cached active flag, component list and owner in step with the hierarchy. A
 * change of the own flag or the parent runs down the subtree through RefreshActiveInHierarchy,
 * which tells the engine of each flip. Detaching hands the object itself to the caller, who puts
 * it in a new container before the scene pointers are rewritten.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    bool parentActive = transform_.parent_ ? transform_.parent_->Object().activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive;
    // Children depend on this flag alone, so an unchanged value ends the walk here.
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the children are visited, because each reads its parent's cached flag.
    activeInHierarchy_ = now;
    engine_.ObjectActivationChanged(*this, now);
    for (size_t i = 0; i < transform_.children_.size(); ++i) {
        transform_.children_[i]->RefreshActiveInHierarchy();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    transform_.Changed();
    engine_.OnComponentAttached(ref);
}

std::unique_ptr<SceneObject> SceneObject::DetachFromContainer() {
    std::vector<std::unique_ptr<SceneObject>>& container =
        transform_.parent_ ? transform_.parent_->children_ : scene_->roots_;
    auto it = std::find_if(container.begin(), container.end(),
                           [this](const auto& p) { return p.get() == this; });
    JR_ASSERT(it != container.end(), "scene object " + name_ + " is missing from its container");
    // Ownership moves out first; erasing a still-filled slot would destroy this object in
    // mid-call.
    std::unique_ptr<SceneObject> self = std::move(*it);
    container.erase(it);
    transform_.parent_ = nullptr;
    transform_.Changed();
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : transform_.children_) {
        child->SetSceneRecursive(scene);
    }
}

}  // namespace platform
