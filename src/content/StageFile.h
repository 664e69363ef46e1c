#pragma once
// A stage as the level designer writes it: one JSON file per stage under assets/stages/.
//
//   {
//     "length": 180,                       track length in units (the floor's z scale)
//     "finishZ": 130,                      z of the finish line
//     "ballRows":    [{"x": 0, "z": 12, "count": 8, "spacing": 1.5, "kind": 0}],
//     "obstacles":   [{"x": -2, "z": 40, "width": 3, "strength": 5, "kind": 1,
//                      "static": false}],
//     "enemyGroups": [{"x": 0, "z": 60, "count": 6, "kind": 2}],
//     "multipliers": [{"x": -3, "z": 150, "base": 1}],
//     "wall": {"z": 176, "static": true},
//     "props": [
//       {"type": "rotating", "x": -7, "z": 20, "shape": "cylinder", "width": 1, "height": 3,
//        "speed": 40},
//       {"type": "oscillating", "z": 70, "width": 2, "magnitude": 3, "frequency": 1.5,
//        "randomFrequency": false, "minX": -3, "maxX": 3, "obstacle": true, "strength": 5,
//        "kind": 10},
//       {"type": "jumping", "x": 3, "z": 2, "size": 0.8},
//       {"type": "following", "width": 2},
//       {"type": "slowMotion", "z": 130}
//     ]
//   }
//
// Every field is required and checked for type and range; x lies on the track ([-8, 8]) and
// every z within the track. Kinds: 0 red, 1 green, 2 blue; obstacle kinds 10+ count every ball.
// A ball row must end at least 8 units before a block or an enemy group in its lane (StageLanes.h).
// Obstacles and enemy groups may carry "fromLevel" (1 to 10000, 1 when left out): they stand only
// on that level and later ones, which is how the stages that levels 6 and up replay grow harder.
//
// Props liven a track up; each type has its own fields:
//   rotating     scenery beside or on the track that turns until the first tap (x may reach
//                the scenery either side of the track, [-16, 16]); shape box, sphere, cylinder
//                or capsule; speed in degrees per second
//   oscillating  a block swinging sideways, x = clamp(magnitude * sin(t * frequency), minX,
//                maxX); an obstacle ends a run on touch and counts hits of its kind
//   jumping      scenery that hops to a random spot near the start line (space key)
//   following    a glow on the centre line that keeps pace with the runner
//   slowMotion   a line across the track that slows time down when the runner crosses it

#include <cstddef>
#include <string>
#include <vector>

#include "content/PropShape.h"

namespace scenes {

struct StageBallRow {
    float x = 0, z = 0;
    int count = 0;
    float spacing = 1;
    int kind = 0;
};
struct StageObstacle {
    float x = 0, z = 0, width = 2.5f;
    int strength = 1;
    int kind = 0;
    bool isStatic = false;
    int fromLevel = 1;
};
struct StageEnemyGroup {
    float x = 0, z = 0;
    int count = 1;
    int kind = 0;
    int fromLevel = 1;
};
struct StageMultiplier {
    float x = 0, z = 0;
    int base = 1;
};
struct StageWall {
    float z = 0;
    bool isStatic = true;
};

struct StageRotatingProp {
    float x = 0, z = 0;
    PropShape shape = PropShape::Box;
    float width = 1, height = 1;
    float speed = 20;
};
struct StageOscillator {
    float z = 0, width = 2;
    float magnitude = 2, frequency = 1;
    bool randomFrequency = false;
    float minX = -5, maxX = 5;
    bool isObstacle = true;
    int strength = 10;
    int kind = 10;
};
struct StageJumpingProp {
    float x = 0, z = 0, size = 0.8f;
};
struct StageFollower {
    float width = 2;
};
struct StageSlowMotion {
    float z = 0;
};
// The props list, sorted by type; each list keeps the file's order.
struct StageProps {
    std::vector<StageRotatingProp> rotating;
    std::vector<StageOscillator> oscillating;
    std::vector<StageJumpingProp> jumping;
    std::vector<StageFollower> following;
    std::vector<StageSlowMotion> slowMotion;
};

struct StageData {
    float length = 0;
    float finishZ = 0;
    std::vector<StageBallRow> ballRows;
    std::vector<StageObstacle> obstacles;
    std::vector<StageEnemyGroup> enemyGroups;
    std::vector<StageMultiplier> multipliers;
    StageWall wall;
    StageProps props;
};

// What one stage can hold: a track of at most 5000 units keeps its frame time with this much on
// it. Longer lists are refused with a message before they are read.
struct StageLimits {
    std::size_t ballRows = 200;
    std::size_t obstacles = 200;
    std::size_t enemyGroups = 100;
    std::size_t multipliers = 50;
    std::size_t props = 100;
    int balls = 5000;    // in all ball rows together
    int enemies = 1000;  // in all enemy groups together
};
inline constexpr StageLimits kStageLimits{};
// Far larger than any stage within the limits above.
inline constexpr std::size_t kStageFileLimit = 1 << 20;

// Reads and checks a stage file. On failure `error` names the file and the field
// ("stage3.json: obstacles[2].strength must be an integer in [1, 999]"; a syntax error gives
// the line and column) and `stage` is unusable. Only a regular file of at most kStageFileLimit
// bytes is read; a folder or a device in its place is named as such.
[[nodiscard]] bool LoadStageFile(const std::string& path, StageData& stage, std::string& error);
// The same for JSON text already read; `name` is used in messages.
[[nodiscard]] bool ParseStage(const std::string& text, const std::string& name, StageData& stage,
                              std::string& error);

}  // namespace scenes
