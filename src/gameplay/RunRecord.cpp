#include "gameplay/RunRecord.h"

#include "gameplay/Obstacle.h"
#include "platform/core/SceneObject.h"

namespace game {

std::string HazardKind(const platform::SceneObject& obstacle) {
    const std::string& name = obstacle.Name();
    if (name == "EnemyGroup") {
        return "enemy group";
    }
    if (name == "ClosingWall") {
        return "closing wall";
    }
    if (const auto* block = obstacle.GetComponent<Obstacle>()) {
        return block->staticObstacle ? "static block" : "block";
    }
    return name.empty() ? "obstacle" : name;
}

}  // namespace game
