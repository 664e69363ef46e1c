#include "content/StageFile.h"

#include "content/TrackMeasures.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/JsonDocument.h"
#include "content/JsonFields.h"
#include "content/StageLanes.h"
#include "platform/core/RegularFile.h"

namespace scenes {

namespace {

using nlohmann::json;

constexpr float kHalfWidth = kTrackHalfWidth;
// Scenery may stand on the banks beside the track.
constexpr float kSceneryHalfWidth = 16.0f;

// What the list limits speak of: "ballRows has 201 entries; a stage holds at most 200".
constexpr const char* kHolder = "a stage";

bool ReadRotatingProp(FieldReader& r, float end, StageProps& props) {
    StageRotatingProp prop;
    int shape = 0;
    bool ok = r.Number("x", -kSceneryHalfWidth, kSceneryHalfWidth, prop.x) &&
              r.Number("z", 0.0f, end, prop.z) &&
              r.Choice("shape", {"box", "sphere", "cylinder", "capsule"}, shape) &&
              r.Number("width", 0.2f, 10.0f, prop.width) &&
              r.Number("height", 0.2f, 20.0f, prop.height) &&
              r.Number("speed", -720.0f, 720.0f, prop.speed);
    prop.shape = static_cast<PropShape>(shape);
    if (ok) {
        props.rotating.push_back(prop);
    }
    return ok;
}

bool ReadOscillator(FieldReader& r, float end, StageProps& props) {
    StageOscillator prop;
    bool ok = r.Number("z", 0.0f, end, prop.z) &&
              r.Number("width", 0.5f, 2 * kHalfWidth, prop.width) &&
              r.Number("magnitude", 0.0f, 2 * kHalfWidth, prop.magnitude) &&
              r.Number("frequency", -20.0f, 20.0f, prop.frequency) &&
              r.Boolean("randomFrequency", prop.randomFrequency) &&
              r.Number("minX", -kHalfWidth, kHalfWidth, prop.minX) &&
              r.Number("maxX", prop.minX, kHalfWidth, prop.maxX) &&
              r.Boolean("obstacle", prop.isObstacle) &&
              r.Integer("strength", 1, 999, prop.strength) && r.Integer("kind", 0, 12, prop.kind);
    if (ok) {
        props.oscillating.push_back(prop);
    }
    return ok;
}

bool ReadJumpingProp(FieldReader& r, float end, StageProps& props) {
    StageJumpingProp prop;
    bool ok = r.Number("x", -kSceneryHalfWidth, kSceneryHalfWidth, prop.x) &&
              r.Number("z", 0.0f, end, prop.z) && r.Number("size", 0.2f, 3.0f, prop.size);
    if (ok) {
        props.jumping.push_back(prop);
    }
    return ok;
}

bool ReadFollower(FieldReader& r, float /*end*/, StageProps& props) {
    StageFollower prop;
    bool ok = r.Number("width", 0.5f, 2 * kHalfWidth, prop.width);
    if (ok) {
        props.following.push_back(prop);
    }
    return ok;
}

bool ReadSlowMotion(FieldReader& r, float end, StageProps& props) {
    StageSlowMotion prop;
    bool ok = r.Number("z", 0.0f, end, prop.z);
    if (ok) {
        props.slowMotion.push_back(prop);
    }
    return ok;
}

bool ReadProps(FieldReader& top, float end, std::string& error, StageProps& props) {
    using ReadProp = bool (*)(FieldReader&, float, StageProps&);
    static const std::vector<std::string> types = {"rotating", "oscillating", "jumping",
                                                   "following", "slowMotion"};
    static const ReadProp readers[] = {ReadRotatingProp, ReadOscillator, ReadJumpingProp,
                                       ReadFollower, ReadSlowMotion};
    return ReadEach(top, "props", kStageLimits.props, kHolder, error, [&](FieldReader& reader) {
        int type = 0;
        return reader.Choice("type", types, type) && readers[type](reader, end, props);
    });
}

// The first level a hazard stands on; 1 when the file leaves it out.
bool ReadFromLevel(FieldReader& r, int& fromLevel) {
    return !r.Has("fromLevel") || r.Integer("fromLevel", 1, 10000, fromLevel);
}

// Each row or group may be within its own range and all of them together still too many.
template <class T>
bool Total(FieldReader& top, const char* field, const std::vector<T>& list, int limit,
           const char* what) {
    long long total = 0;
    for (const T& entry : list) {
        total += entry.count;
    }
    if (total > limit) {
        return top.Fail(field, "hold " + std::to_string(total) + " " + what +
                                   " together; a stage holds at most " + std::to_string(limit));
    }
    return true;
}

}  // namespace

bool ParseStage(const std::string& text, const std::string& name, StageData& stage,
                std::string& error) {
    std::string problem;
    json root;
    if (!ParseJsonDocument(text, root, problem)) {
        error = name + ": " + problem;
        return false;
    }
    if (!root.is_object()) {
        error = name + ": the stage must be a JSON object";
        return false;
    }
    stage = StageData{};
    FieldReader top(root, "", problem);
    bool ok = top.Number("length", 40.0f, 5000.0f, stage.length) &&
              top.Number("finishZ", 10.0f, stage.length, stage.finishZ);
    const float end = stage.length;
    ok = ok && ReadList(top, "ballRows", kStageLimits.ballRows, kHolder, problem, stage.ballRows,
                        [end](FieldReader& r, StageBallRow& row) {
                            return r.Number("x", -kHalfWidth, kHalfWidth, row.x) &&
                                   r.Number("z", 0.0f, end, row.z) &&
                                   r.Integer("count", 1, 500, row.count) &&
                                   r.Number("spacing", 0.5f, 20.0f, row.spacing) &&
                                   r.Integer("kind", 0, 2, row.kind);
                        });
    ok = ok && ReadList(top, "obstacles", kStageLimits.obstacles, kHolder, problem, stage.obstacles,
                        [end](FieldReader& r, StageObstacle& o) {
                            return r.Number("x", -kHalfWidth, kHalfWidth, o.x) &&
                                   r.Number("z", 0.0f, end, o.z) &&
                                   r.Number("width", 0.5f, 2 * kHalfWidth, o.width) &&
                                   r.Integer("strength", 1, 999, o.strength) &&
                                   r.Integer("kind", 0, 12, o.kind) &&
                                   r.Boolean("static", o.isStatic) && ReadFromLevel(r, o.fromLevel);
                        });
    ok = ok &&
         ReadList(top, "enemyGroups", kStageLimits.enemyGroups, kHolder, problem, stage.enemyGroups,
                  [end](FieldReader& r, StageEnemyGroup& g) {
                      return r.Number("x", -kHalfWidth, kHalfWidth, g.x) &&
                             r.Number("z", 0.0f, end, g.z) && r.Integer("count", 1, 100, g.count) &&
                             r.Integer("kind", 0, 12, g.kind) && ReadFromLevel(r, g.fromLevel);
                  });
    ok = ok && ReadList(top, "multipliers", kStageLimits.multipliers, kHolder, problem,
                        stage.multipliers, [end](FieldReader& r, StageMultiplier& m) {
                            return r.Number("x", -kHalfWidth, kHalfWidth, m.x) &&
                                   r.Number("z", 0.0f, end, m.z) &&
                                   r.Integer("base", 1, 10, m.base);
                        });
    if (ok) {
        const json* wall = top.Object("wall");
        ok = wall != nullptr;
        if (ok) {
            FieldReader reader(*wall, "wall.", problem);
            ok = reader.Number("z", stage.finishZ, stage.length, stage.wall.z) &&
                 reader.Boolean("static", stage.wall.isStatic);
        }
    }
    ok = ok && Total(top, "ballRows", stage.ballRows, kStageLimits.balls, "balls") &&
         Total(top, "enemyGroups", stage.enemyGroups, kStageLimits.enemies, "enemies");
    ok = ok && ReadProps(top, end, problem, stage.props);
    ok = ok && CheckRowsLeaveRoom(stage, problem);
    if (!ok) {
        error = name + ": " + problem;
    }
    return ok;
}

bool LoadStageFile(const std::string& path, StageData& stage, std::string& error) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::string text;
    bool missing = false;
    if (!platform::ReadRegularFile(path, kStageFileLimit, text, missing, error)) {
        error = name + ": " + error + " (" + path + ")";
        return false;
    }
    return ParseStage(text, name, stage, error);
}

}  // namespace scenes
