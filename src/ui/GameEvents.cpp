#include "ui/GameEvents.h"

#include "platform/core/Engine.h"

namespace game {

void LogGameEvent(platform::Engine& engine, const std::string& name, float value, int level,
                  const platform::EventFields& fields) {
    if (platform::AppEvents* appEvents = engine.GetServices().appEvents) {
        appEvents->LogDetailedEvent(name, value, {{"Level Numer", level}}, fields);
    }
}

}  // namespace game
