/*
 * Ties one node's transform, flags and components together and answers typed component lookups.
 * AddComponent builds a component and passes it to Attach, which sets its owner, stores it and
 * then informs the engine. Lookups scan components_ in attachment order and reach other nodes
 * through transform_, whose child list owns the objects below. Transform calls the private members
 * to re-parent: detach, change the scene pointers, then refresh the active flag.
 */
#pragma once
// A named node of a scene: a transform, a tag, a layer, an active flag and components.
// The scene (or the parent transform) owns it; others refer to it through Ref<SceneObject>.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;
class Scene;

class SceneObject : public Object {
  public:
    // Only records the scene; it enters no root or child list, so the creator has to place the
    // object before it can be re-parented.
    SceneObject(Engine& engine, Scene* scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Sets the object's own flag. Under an inactive parent the effective flag stays false, so the
    // engine hears nothing until the parent becomes active.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    Engine& GetEngine() const { return engine_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves `component` empty.
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first match wins, and dynamic_cast also accepts types derived from T. Components waiting
    // for destruction are skipped, so a replacement attached behind one is found at once.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->PendingDestroy()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->PendingDestroy()) {
                found.push_back(t);
            }
        }
        return found;
    }

    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object hides its whole subtree, since its descendants cannot be active in
        // the hierarchy either.
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : transform_.children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Starts with this object itself and climbs to the root; active flags play no part.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o;
             o = o->transform_.parent_ ? &o->transform_.parent_->Object() : nullptr) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;

    // Appends to one shared vector, so results come parent first, then each child's subtree in
    // sibling order.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        for (const auto& child : transform_.children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Takes this object out of its parent's children or its scene's roots; the caller owns it.
    std::unique_ptr<SceneObject> DetachFromContainer();
    void SetSceneRecursive(Scene* scene);
    // Recomputes the cached active-in-hierarchy flag below this object and runs the
    // enable/disable transitions it causes.
    void RefreshActiveInHierarchy();

    Engine& engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cache of activeSelf_ combined with the parent's flag. It starts true, so it needs a refresh
    // once the object sits below an inactive parent.
    bool activeInHierarchy_ = true;
    bool flushMark_ = false;
    // Declared before components_: members are destroyed in reverse order, so the components go
    // first while the transform and the children still exist.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because the body needs the complete SceneObject. It relies on owner_, which Attach
// sets after construction, so a component's constructor cannot call it.
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
