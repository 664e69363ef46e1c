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
//     "wall": {"z": 176, "static": true}
//   }
//
// Every field is required and checked for type and range; x lies on the track ([-4, 4]) and
// every z within the track. Kinds: 0 red, 1 green, 2 blue; obstacle kinds 10+ count every ball.

#include <string>
#include <vector>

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
};
struct StageEnemyGroup {
    float x = 0, z = 0;
    int count = 1;
    int kind = 0;
};
struct StageMultiplier {
    float x = 0, z = 0;
    int base = 1;
};
struct StageWall {
    float z = 0;
    bool isStatic = true;
};

struct StageData {
    float length = 0;
    float finishZ = 0;
    std::vector<StageBallRow> ballRows;
    std::vector<StageObstacle> obstacles;
    std::vector<StageEnemyGroup> enemyGroups;
    std::vector<StageMultiplier> multipliers;
    StageWall wall;
};

// Reads and checks a stage file. On failure `error` names the file and the field
// ("stage3.json: obstacles[2].strength must be an integer in [1, 999]") and `stage` is unusable.
bool LoadStageFile(const std::string& path, StageData& stage, std::string& error);
// The same for JSON text already read; `name` is used in messages.
bool ParseStage(const std::string& text, const std::string& name, StageData& stage,
                std::string& error);

}  // namespace scenes
