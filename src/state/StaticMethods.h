#pragma once
// Thin wrappers over the preference store, the registry-level way to end a level, and two
// conversions between a heading in degrees and a direction in the horizontal X-Z plane.
//
// The store is a process-wide service installed once at start-up with SetStore; its owner keeps
// it alive for the whole process. Calling a wrapper before a store is installed is a programming
// error: it stops the program through JR_ASSERT, saying what is missing (in every build type),
// rather than reading nothing.
// Each call goes straight to the store; nothing is cached here. Booleans live in the store as the
// integers 1 and 0, and a missing key reads as 0, 0.0f or false.

#include <string>

#include "platform/core/Math.h"
#include "platform/services/PreferenceStore.h"

namespace game {

class StaticMethods {
  public:
    StaticMethods() = delete;

    // Installs the store every wrapper uses (nullptr uninstalls it). Not owned.
    static void SetStore(platform::PreferenceStore* store);
    // The installed store, or nullptr.
    static platform::PreferenceStore* Store();

    static int GetInt(const std::string& refString);
    static void SetInt(const std::string& refString, int refValue);
    static float GetFloat(const std::string& refString);
    static void SetFloat(const std::string& refString, float refValue);
    // True when the key holds an integer other than 0; a missing key reads as false.
    static bool GetStatus(const std::string& refString);
    static void SetStatus(const std::string& refString, bool refValue);
    static bool HasKey(const std::string& refString);

    // Sets LevelComplete on the registry's game state, touching nothing else. The registry must
    // have been filled by the gameplay bootstrap; an empty slot aborts with a message.
    static void LevelCompleteUpdate();

    // The unit vector (cos a, 0, sin a) of `angle` degrees: 0 points along +X, 90 along +Z.
    // Any angle is taken as it is (450 gives what 90 gives).
    static platform::Vector3 GetVectorFromAngle(float angle);
    // The heading of `dir` in degrees, in [0, 360), measured from +X towards +Z; only the
    // direction counts (y only through the length). A zero vector gives 0.
    static float GetAngleFromVectorFloat(const platform::Vector3& dir);
};

}  // namespace game
