// The stage reader: every stage it accepts keeps the ranges the stage format promises, so the
// track builder can trust what it is given.

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "scenes/StageFile.h"

namespace {

bool Within(float value, float lo, float hi) {
    return value >= lo && value <= hi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    scenes::StageData stage;
    std::string error;
    if (!scenes::ParseStage(text, "fuzz.json", stage, error)) {
        fuzz::Require(error.rfind("fuzz.json", 0) == 0, "a refusal names the file");
        return 0;
    }
    const float end = stage.length;
    fuzz::Require(Within(end, 40, 5000), "the length lies in [40, 5000]");
    fuzz::Require(Within(stage.finishZ, 10, end), "the finish lies on the track");
    fuzz::Require(Within(stage.wall.z, stage.finishZ, end), "the wall stands past the finish");
    for (const auto& row : stage.ballRows) {
        fuzz::Require(Within(row.x, -4, 4) && Within(row.z, 0, end), "ball rows lie on the track");
        fuzz::Require(row.count >= 1 && row.count <= 500, "a ball row holds 1 to 500 balls");
        fuzz::Require(Within(row.spacing, 0.5f, 20), "balls are 0.5 to 20 apart");
        fuzz::Require(row.kind >= 0 && row.kind <= 2, "balls are red, green or blue");
    }
    for (const auto& o : stage.obstacles) {
        fuzz::Require(Within(o.x, -4, 4) && Within(o.z, 0, end), "obstacles lie on the track");
        fuzz::Require(Within(o.width, 0.5f, 8), "obstacles are 0.5 to 8 wide");
        fuzz::Require(o.strength >= 1 && o.strength <= 999, "obstacle strength is 1 to 999");
        fuzz::Require(o.kind >= 0 && o.kind <= 12, "obstacle kinds are 0 to 12");
    }
    for (const auto& g : stage.enemyGroups) {
        fuzz::Require(Within(g.x, -4, 4) && Within(g.z, 0, end), "enemy groups lie on the track");
        fuzz::Require(g.count >= 1 && g.count <= 100, "an enemy group has 1 to 100 members");
        fuzz::Require(g.kind >= 0 && g.kind <= 12, "enemy kinds are 0 to 12");
    }
    for (const auto& m : stage.multipliers) {
        fuzz::Require(Within(m.x, -4, 4) && Within(m.z, 0, end), "multipliers lie on the track");
        fuzz::Require(m.base >= 1 && m.base <= 10, "multiplier bases are 1 to 10");
    }
    return 0;
}
