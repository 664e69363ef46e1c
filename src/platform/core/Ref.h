#pragma once
// Weak handle to a scene object or component. Reads as empty (nullptr) once the target has been
// destroyed, so code can keep it across frames and test "if it still exists".

#include <memory>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor_(target ? target->Anchor() : nullptr), target_(target) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return anchor_ && anchor_->target ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    std::shared_ptr<ObjectAnchor> anchor_;
    T* target_ = nullptr;
};

}  // namespace platform
