#pragma once
// Base of everything the scene owns (scene objects and components). Each object has an anchor
// that outlives it; weak handles (Ref<T>) read through the anchor, so a handle to a destroyed
// object reads as empty instead of dangling.

#include <cstdint>
#include <memory>

namespace platform {

class Object;

struct ObjectAnchor {
    Object* target = nullptr;
};

class Object {
  public:
    Object() : anchor_(std::make_shared<ObjectAnchor>(ObjectAnchor{this})) {}
    virtual ~Object() { anchor_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor_; }

    // True once Destroy was requested; the object still exists until the end of the frame.
    bool PendingDestroy() const { return pendingDestroy_; }

  protected:
    friend class Engine;
    friend class Scene;
    bool pendingDestroy_ = false;

  private:
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace platform
