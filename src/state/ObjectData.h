#pragma once
// A snapshot of the player's seven tuning values, handed to code that wants them in one piece.

namespace game {

struct ObjectData {
    ObjectData(float healthValue, float throwTimeValue, float catchMagitudeValue,
               float minRunSpeedValue, float maxRunSpeedValue, float throwForceValue,
               float jumpOffsetValue)
        : health(healthValue),
          throwTime(throwTimeValue),
          catchMagitude(catchMagitudeValue),
          minRunSpeed(minRunSpeedValue),
          maxRunSpeed(maxRunSpeedValue),
          throwForce(throwForceValue),
          jumpOffset(jumpOffsetValue) {}

    float health;
    float throwTime;
    float catchMagitude;
    float minRunSpeed;
    float maxRunSpeed;
    float throwForce;
    float jumpOffset;
};

}  // namespace game
