#include "state/KnownPreferences.h"

#include <limits>

#include "state/Assists.h"
#include "state/Constants.h"

namespace game {

namespace {

constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();
// Shop categories hold at most this many objects.
constexpr int kLargestObjectIndex = 999;

platform::PreferenceKeyRule Int(const char* key, double min, double max) {
    return {.key = key, .isFloat = false, .min = min, .max = max};
}

platform::PreferenceKeyRule Float(const char* key, double max) {
    return {.key = key, .isFloat = true, .min = 0.0, .max = max};
}

// Switches read any stored integer other than 0 as on.
platform::PreferenceKeyRule Switch(const char* key) {
    return Int(key, kIntMin, kIntMax);
}

platform::PreferenceSchema MakeSchema() {
    using C = Constants;
    platform::PreferenceSchema schema = {
        // 0 reads as level 1; the next level must still be a number.
        Int(C::s_strCurrentLevelDataString, 0, kIntMax - 1),
        Int(C::s_strHighScoreDataString, 0, kIntMax),
        Int(C::s_strCoinCountDataString, 0, kIntMax),
        Switch(C::s_strTutorialPassedDataString),
        Switch(C::s_strSoundStatusDataString),
        Switch(C::s_strHapticStatusDataString),
        Switch(Assists::s_strColourBlindDataString),
        Switch(Assists::s_strHintFireDataString),
        Switch(Assists::s_strHintWrongColourDataString),
        // Tuning values: 0 stands for "use the default".
        Float(C::s_strPlayerHealthDataString, 1e6),
        Float(C::s_strPlayerMinSpeedDataString, 100.0),
        Float(C::s_strPlayerMaxSpeedDataString, 100.0),
        Float(C::s_strPlayerThrwoSpeedDataString, 1e5),
        Float(C::s_strPlayerCatchMagnitude, 100.0),
        Int(C::s_strArrowCount, 0, 1000),
        Int(C::s_strFireIndexDataString, 0, 1000),
        // 1 or 2; 0 when never chosen.
        Int("PlayerGender", 0, 2),
        Int("EnimyGender", 0, 2),
    };
    for (const char* category : {C::s_strObjectOneIndexDataString, C::s_strObjectTwoIndexDataString,
                                 C::s_strPlayerObjectDataString, C::s_strBallObjectDataString}) {
        schema.push_back(Int(category, 0, kLargestObjectIndex));
        // An unlock counts by its presence, whatever it holds.
        platform::PreferenceKeyRule unlock = Switch(category);
        unlock.indexed = true;
        unlock.maxIndex = kLargestObjectIndex;
        schema.push_back(unlock);
    }
    return schema;
}

}  // namespace

const platform::PreferenceSchema& KnownPreferences() {
    static const platform::PreferenceSchema schema = MakeSchema();
    return schema;
}

}  // namespace game
