#pragma once
// Initialises the analytics and app-event services once per run. It sits in the start-up scene,
// which is loaded once, and keeps its object alive across every later scene load. On its first
// frame it records itself in `instance`, then initialises both services (the app-event service
// without callbacks). A service the engine does not have is skipped.
//
// Nothing stops a second LoadObjects from initialising the services again; the start-up scene is
// simply never loaded twice.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class LoadObjects : public platform::Component {
  public:
    // The component that initialised the services; empty until then, never cleared (it reads
    // empty only if that component is destroyed).
    inline static platform::Ref<LoadObjects> instance;

    void OnStart() override;
};

}  // namespace game
