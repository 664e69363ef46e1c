#include "prototype2d/PointerWorld.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace game {

bool PointerWorldPoint(platform::Engine& engine, platform::Vector3& world) {
    platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) {
        return false;
    }
    const platform::Vector2 screen = engine.GetInput().MousePosition();
    world = camera->ScreenToWorldPoint(platform::Vector3(screen.x, screen.y, 0.0f));
    return true;
}

bool PointerOnControls(platform::Engine& engine) {
    const platform::ui::EventSystem* events = platform::ui::EventSystem::Current(engine);
    return events && events->IsPointerOverGameObject();
}

bool PointerRay(platform::Engine& engine, platform::Ray& ray) {
    platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) {
        // As with the world point, the caller's `ray` is left untouched, so it must not be used
        // after false.
        return false;
    }
    ray = camera->ScreenPointToRay(engine.GetInput().MousePosition());
    return true;
}

}  // namespace game
