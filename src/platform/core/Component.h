#pragma once
// Behaviour attached to a scene object. The engine calls the hooks below in the frame order
// written in Engine::Step; a component overrides the ones it needs.

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Engine;
class SceneObject;
class Transform;
class Collider;
struct Collision;
class Collider2D;
struct PointerEventData;
struct Time;
class Input;
class Random;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return started_; }

    // Shortcuts to what almost every component reads.
    const Time& GetTime() const;
    Input& GetInput() const;
    Random& GetRandom() const;
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait, and is
    // stopped without finishing when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The engine calls these only on components that override them: the first time it reaches
    // these bodies it takes the component off that list.
    virtual void OnUpdate() { noUpdate_ = true; }
    virtual void OnFixedUpdate() { noFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app went to the background (true) or came back (false); see
    // Engine::SetApplicationPaused. Between frames, for active and enabled components.
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Contacts, delivered after the physics step that began them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

    // Pointer events from the UI event system, for components on UI objects.
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}

  private:
    friend class Engine;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool created_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
    std::int64_t updateIndex_ = -1;  // in the engine's list of every component
    std::int64_t startIndex_ = -1;
    std::int64_t updateSlot_ = -1;  // in its list of components with an OnUpdate
    std::int64_t fixedSlot_ = -1;   // in its list of components with an OnFixedUpdate
    int routineCount_ = 0;
};

}  // namespace platform

// Component::GetComponent is defined in SceneObject.h, which needs the complete SceneObject.
