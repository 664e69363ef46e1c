/*
 * Forwards typed reads and writes to a single installed preference store, ends a level through the
 * shared game state, and converts between headings and directions. The typed wrappers and HasKey
 * reach the store through RequireStore, so SetStore has to come first; Store hands out the raw
 * pointer without that check.
 */
#include "state/StaticMethods.h"

#include <cmath>

#include "platform/core/Assert.h"
#include "state/GameControler.h"
#include "state/StaticVariables.h"

namespace game {

namespace {

platform::PreferenceStore* installedStore = nullptr;

platform::PreferenceStore& RequireStore() {
    JR_ASSERT(installedStore != nullptr,
              "StaticMethods: no preference store installed; start-up must call "
              "StaticMethods::SetStore before any game state is read or written");
    return *installedStore;
}

}  // namespace

void StaticMethods::SetStore(platform::PreferenceStore* store) {
    installedStore = store;
}

platform::PreferenceStore* StaticMethods::Store() {
    return installedStore;
}

int StaticMethods::GetInt(const std::string& refString) {
    return RequireStore().GetInt(refString);
}

void StaticMethods::SetInt(const std::string& refString, int refValue) {
    RequireStore().SetInt(refString, refValue);
}

float StaticMethods::GetFloat(const std::string& refString) {
    return RequireStore().GetFloat(refString);
}

void StaticMethods::SetFloat(const std::string& refString, float refValue) {
    RequireStore().SetFloat(refString, refValue);
}

bool StaticMethods::GetStatus(const std::string& refString) {
    return RequireStore().GetInt(refString) != 0;
}

void StaticMethods::SetStatus(const std::string& refString, bool refValue) {
    RequireStore().SetInt(refString, refValue ? 1 : 0);
}

bool StaticMethods::HasKey(const std::string& refString) {
    return RequireStore().HasKey(refString);
}

void StaticMethods::LevelCompleteUpdate() {
    JR_ASSERT(StaticVariables::gameControler != nullptr,
              "StaticMethods::LevelCompleteUpdate: the registry holds no game state yet; the "
              "gameplay bootstrap fills it when a gameplay scene is created");
    StaticVariables::gameControler->SetLevelComplete(true);
}

platform::Vector3 StaticMethods::GetVectorFromAngle(float angle) {
    // Degrees to radians: 180 becomes about 3.14159, which gives a direction of about (-1, 0, 0).
    const float r = (angle * 3.1415927f) / 180.0f;
    return {std::cos(r), 0.0f, std::sin(r)};
}

float StaticMethods::GetAngleFromVectorFloat(const platform::Vector3& dir) {
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    // The negated test also catches NaN, for which the comparison is false. An infinite length,
    // from infinite components or squares that overflow, would spoil the division below, so it too
    // yields 0.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return 0.0f;
    }
    // atan2 covers -180 to 180 degrees, so the negative half is shifted up: (0, 0, -1) gives -90
    // and then 270. A purely vertical direction such as (0, 5, 0) gives 0.
    float a = std::atan2(dir.z / length, dir.x / length) * 57.29578f;
    if (a < 0.0f) {
        a += 360.0f;
    }
    // A hair below 0 rounds up to 360 when 360 is added; that heading is 0.
    return a >= 360.0f ? 0.0f : a;
}

}  // namespace game
