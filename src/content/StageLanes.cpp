#include "content/StageLanes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/TrackMeasures.h"

namespace scenes {

namespace {

// The runner's body is a unit wide; following a row it runs centred on the row's balls.
constexpr float kRunnerHalfWidth = 0.5f;

// What the runner must not touch, as a box on the track seen from above.
struct Hazard {
    std::string field;
    float minX, maxX;
    float nearZ, farZ;
};

std::vector<Hazard> HazardsOf(const StageData& stage) {
    std::vector<Hazard> hazards;
    const float blockDepth = kObstacleDepth;
    for (size_t i = 0; i < stage.obstacles.size(); ++i) {
        const StageObstacle& o = stage.obstacles[i];
        hazards.push_back({"obstacles[" + std::to_string(i) + "]", o.x - 0.5f * o.width,
                           o.x + 0.5f * o.width, o.z - 0.5f * blockDepth, o.z + 0.5f * blockDepth});
    }
    for (size_t i = 0; i < stage.enemyGroups.size(); ++i) {
        const StageEnemyGroup& g = stage.enemyGroups[i];
        hazards.push_back({"enemyGroups[" + std::to_string(i) + "]",
                           g.x - 0.5f * kEnemyGroupHitWidth, g.x + 0.5f * kEnemyGroupHitWidth,
                           g.z - 0.5f * kEnemyGroupHitDepth, g.z + 0.5f * kEnemyGroupHitDepth});
    }
    // A swinging block sweeps the stretch between its two extremes.
    for (size_t i = 0; i < stage.props.oscillating.size(); ++i) {
        const StageOscillator& p = stage.props.oscillating[i];
        if (!p.isObstacle) {
            continue;
        }
        const float reach = std::fabs(p.magnitude);
        const float left = std::clamp(-reach, p.minX, p.maxX);
        const float right = std::clamp(reach, p.minX, p.maxX);
        hazards.push_back({"props (oscillating " + std::to_string(i) + ")", left - 0.5f * p.width,
                           right + 0.5f * p.width, p.z - 0.5f * blockDepth,
                           p.z + 0.5f * blockDepth});
    }
    return hazards;
}

std::string Units(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

bool CheckRowsLeaveRoom(const StageData& stage, std::string& problem) {
    const std::vector<Hazard> hazards = HazardsOf(stage);
    for (size_t i = 0; i < stage.ballRows.size(); ++i) {
        const StageBallRow& row = stage.ballRows[i];
        const float first = row.z;
        const float last = row.z + static_cast<float>(row.count - 1) * row.spacing;
        for (const Hazard& hazard : hazards) {
            const bool inLane =
                row.x + kRunnerHalfWidth > hazard.minX && row.x - kRunnerHalfWidth < hazard.maxX;
            // Behind the row's first ball a hazard is passed before the row begins.
            if (!inLane || hazard.farZ < first) {
                continue;
            }
            const float room = hazard.nearZ - last;
            if (room >= kRowClearance) {
                continue;
            }
            const std::string field = "ballRows[" + std::to_string(i) + "]";
            problem = room < 0.0f ? field + " runs into " + hazard.field + " in its lane"
                                  : field + " ends " + Units(room) + " units before " +
                                        hazard.field + " in its lane";
            problem += "; a row must end at least " + Units(kRowClearance) +
                       " units before a block or an enemy group in its lane, to leave room to "
                       "steer away";
            return false;
        }
    }
    return true;
}

}  // namespace scenes
