#include "prototype2d/Shooter.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "prototype2d/PointerWorld.h"
#include "prototype2d/SplatSpawn.h"

namespace game {

void Shooter::OnCreate() {
    lineRenderer = GetComponent<platform::LineRenderer>();
    // OnUpdate writes point 1, which exists only with two points or more.
    if (lineRenderer && lineRenderer->PositionCount() < 2) {
        lineRenderer->SetPositionCount(2);
    }
}

void Shooter::OnUpdate() {
    platform::Vector3 p;
    if (!PointerWorldPoint(GetEngine(), p)) {
        return;
    }
    if (lineRenderer) {
        lineRenderer->SetPosition(1, {p.x, p.y, 0.0f});
    }
    if (!GetInput().GetMouseButtonDown(0) || PointerOnControls(GetEngine())) {
        return;
    }
    const platform::Vector3 origin = GetTransform().Position();
    // Shots hit triggers too: the coloured shapes are triggers the ball passes through.
    const platform::RaycastHit2D hit = GetEngine().GetModule<platform::Physics2D>().Raycast(
        {origin.x, origin.y}, {p.x, p.y}, std::numeric_limits<float>::infinity(), splatterLayer,
        platform::QueryTriggers::Collide);
    if (hit) {
        SpawnSplat(GetEngine(), splatter, {hit.point.x, hit.point.y, 0.0f});
    }
}

}  // namespace game
