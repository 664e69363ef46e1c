// The stage reader: every stage it accepts keeps the ranges and the limits the stage format
// promises, so the track builder can trust what it is given. The same input also goes to the
// stage list reader, whose names must be plain file names.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "content/StageFile.h"
#include "content/StageList.h"
#include "scenes/TrackPieces.h"

namespace {

bool Within(float value, float lo, float hi) {
    return value >= lo && value <= hi;
}

// Across the track, as the track is built.
bool OnTrack(float x) {
    return Within(x, -scenes::kTrackHalfWidth, scenes::kTrackHalfWidth);
}

void CheckStageList(const std::string& text) {
    std::vector<std::string> files;
    std::string error;
    if (!scenes::ParseStageList(text, "stages.json", files, error)) {
        fuzz::Require(error.rfind("stages.json: ", 0) == 0, "a refused list names its file");
        return;
    }
    fuzz::Require(!files.empty() && files.size() <= scenes::kMaxStages, "1 to 100 stages");
    for (const std::string& file : files) {
        fuzz::Require(file.find('/') == std::string::npos && file[0] != '.' && file.size() > 5 &&
                          file.substr(file.size() - 5) == ".json",
                      "stage names are plain .json file names in the stage folder");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckStageList(text);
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
        fuzz::Require(OnTrack(row.x) && Within(row.z, 0, end), "ball rows lie on the track");
        fuzz::Require(row.count >= 1 && row.count <= 500, "a ball row holds 1 to 500 balls");
        fuzz::Require(Within(row.spacing, 0.5f, 20), "balls are 0.5 to 20 apart");
        fuzz::Require(row.kind >= 0 && row.kind <= 2, "balls are red, green or blue");
    }
    for (const auto& o : stage.obstacles) {
        fuzz::Require(OnTrack(o.x) && Within(o.z, 0, end), "obstacles lie on the track");
        fuzz::Require(Within(o.width, 0.5f, 8), "obstacles are 0.5 to 8 wide");
        fuzz::Require(o.strength >= 1 && o.strength <= 999, "obstacle strength is 1 to 999");
        fuzz::Require(o.kind >= 0 && o.kind <= 12, "obstacle kinds are 0 to 12");
    }
    for (const auto& g : stage.enemyGroups) {
        fuzz::Require(OnTrack(g.x) && Within(g.z, 0, end), "enemy groups lie on the track");
        fuzz::Require(g.count >= 1 && g.count <= 100, "an enemy group has 1 to 100 members");
        fuzz::Require(g.kind >= 0 && g.kind <= 12, "enemy kinds are 0 to 12");
    }
    for (const auto& m : stage.multipliers) {
        fuzz::Require(OnTrack(m.x) && Within(m.z, 0, end), "multipliers lie on the track");
        fuzz::Require(m.base >= 1 && m.base <= 10, "multiplier bases are 1 to 10");
    }
    const scenes::StageLimits& limits = scenes::kStageLimits;
    fuzz::Require(stage.ballRows.size() <= limits.ballRows &&
                      stage.obstacles.size() <= limits.obstacles &&
                      stage.enemyGroups.size() <= limits.enemyGroups &&
                      stage.multipliers.size() <= limits.multipliers,
                  "no list is longer than a stage holds");
    int balls = 0, enemies = 0;
    for (const auto& row : stage.ballRows) {
        balls += row.count;
    }
    for (const auto& g : stage.enemyGroups) {
        enemies += g.count;
    }
    fuzz::Require(balls <= limits.balls && enemies <= limits.enemies,
                  "no more balls and enemies than a stage holds");
    const scenes::StageProps& props = stage.props;
    fuzz::Require(props.rotating.size() + props.oscillating.size() + props.jumping.size() +
                          props.following.size() + props.slowMotion.size() <=
                      limits.props,
                  "no more props than a stage holds");
    for (const auto& p : props.rotating) {
        fuzz::Require(Within(p.x, -16, 16) && Within(p.z, 0, end), "scenery stands by the track");
        fuzz::Require(
            Within(p.width, 0.2f, 10) && Within(p.height, 0.2f, 20) && Within(p.speed, -720, 720),
            "turning scenery keeps its sizes and speed");
    }
    for (const auto& p : props.oscillating) {
        fuzz::Require(Within(p.z, 0, end) && Within(p.width, 0.5f, 8) &&
                          Within(p.magnitude, 0, 8) && Within(p.frequency, -20, 20),
                      "swinging blocks keep their ranges");
        fuzz::Require(OnTrack(p.minX) && Within(p.maxX, p.minX, scenes::kTrackHalfWidth),
                      "a swinging block stays on the track");
        fuzz::Require(p.strength >= 1 && p.strength <= 999 && p.kind >= 0 && p.kind <= 12,
                      "swinging obstacles keep strength and kind");
    }
    for (const auto& p : props.jumping) {
        fuzz::Require(Within(p.x, -16, 16) && Within(p.z, 0, end) && Within(p.size, 0.2f, 3),
                      "hoppers keep their ranges");
    }
    for (const auto& p : props.following) {
        fuzz::Require(Within(p.width, 0.5f, 8), "the glow keeps its width");
    }
    for (const auto& p : props.slowMotion) {
        fuzz::Require(Within(p.z, 0, end), "slow-motion lines lie on the track");
    }
    return 0;
}
