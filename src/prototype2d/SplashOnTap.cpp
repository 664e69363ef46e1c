#include "prototype2d/SplashOnTap.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "prototype2d/PointerWorld.h"
#include "prototype2d/SplatSpawn.h"

namespace game {

void SplashOnTap::OnUpdate() {
    if (!GetInput().GetMouseButtonDown(0) || PointerOnControls(GetEngine())) {
        return;
    }
    platform::Ray ray;
    if (!PointerRay(GetEngine(), ray)) {
        return;
    }
    // Taps hit triggers too, like the shots.
    const platform::RaycastHit2D hit =
        GetEngine().GetModule<platform::Physics2D>().GetRayIntersection(
            ray, std::numeric_limits<float>::infinity(), splatterLayer,
            platform::QueryTriggers::Collide);
    if (hit) {
        SpawnSplat(GetEngine(), splatter, {hit.point.x, hit.point.y, 0.0f});
    }
}

}  // namespace game
