#pragma once
// How one run went, kept by the runner for the level's end report: when play and the finish
// began, how large the ring was at the finish, and where and by what the run ended.

#include <string>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

namespace game {

struct RunRecord {
    static constexpr const char* kEndedAtFinish = "finish";

    float startTime = -1.0f;   // game time of the first frame of play; -1 before it
    float finishTime = -1.0f;  // game time the finish trigger was touched; -1 if it never was
    int ringAtFinish = -1;     // ring balls when the finish was reached; -1 if it never was
    // What ended the run: kEndedAtFinish when the ring emptied past the finish, otherwise the
    // kind of hazard touched ("block", "static block", "enemy group", "closing wall"); empty
    // while the run goes on.
    std::string endedBy;
    platform::Vector3 endPosition{0.0f, 0.0f, 0.0f};
};

// The kind of hazard an obstacle object is, as the report names it.
std::string HazardKind(const platform::SceneObject& obstacle);

}  // namespace game
